#pragma once
// OneLine's screen around the board: the clear view and the win report 2 s after it, the home
// button (and Esc), and the message for a level that cannot be played.
#include "MiniGame/host/game_attempt.h"
#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/time/routine.h"

namespace engine {
class GameObject;
}  // namespace engine
namespace engine::ui {
class Text;
}  // namespace engine::ui

namespace OneLine {

class UICtrl1 : public engine::Component {
 public:
  void RequiredLinks(engine::LinkList& links) override;

  // Links its template sets, always: listed in RequiredLinks, checked once when the template is
  // built, then used as they are.
  engine::Ref<engine::GameObject> gameClear;  // its child "View" is the clear view
  engine::Ref<engine::ui::Text> rewardText;   // in the view: what the win pays
  engine::Ref<engine::GameObject> fault;      // shown for a level that cannot be played
  engine::Ref<Communication::GameAttempt> attempt;

  static constexpr float kReportDelay = 2.0f;  // seconds from the clear to the report

  // The level is cleared: the clear view, over everything (home included), and the report later.
  void GameClearUI();
  // Home: the attempt ends unwon at once.
  void Home();
  void ShowFault();

  bool clearShown() const { return clearShown_; }

 protected:
  void Update() override;

 private:
  engine::Routine EndCoroutine();

  bool clearShown_ = false;
};

}  // namespace OneLine
