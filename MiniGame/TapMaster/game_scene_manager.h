#pragma once
// The game screen's panels and buttons: the win panel, the spell's banner, next level, back,
// delete (arm a spell), cancel and restart. Reports each attempt's end through the game's channel.
#include <memory>

#include "MiniGame/host/game_attempt.h"
#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/events/event.h"

namespace engine::ui {
class Button;
}

namespace TapMaster {

class LevelManager;

class GameSceneManager : public engine::Component {
 public:
  // Raised by the delete and cancel buttons; the live block arms or drops its spell. Handlers are
  // owned by their block, so they end with it.
  static engine::Event<> OnClickSpell;
  static engine::Event<> OnClickCancelSpell;

  // Set by the template, always (but the lose panel, which it never makes): checked once when it
  // is built, then used as they are. The attempt is the host's, opened at the hand-over.
  engine::Ref<engine::GameObject> popupWin;
  engine::Ref<engine::GameObject> popupLose;
  engine::Ref<engine::ui::Button> deleteBtn;
  engine::Ref<engine::GameObject> SelectUI;
  engine::Ref<engine::GameObject> gamePanel;
  engine::Ref<LevelManager> levelManager;
  engine::Ref<Communication::GameAttempt> attempt;

  void OnClickNextLevel();
  void OnClickTryAgain();
  void OnClickBackBtn();
  void OnClickDelete();
  void OnClickCancel();
  void ResetMap();

  void ShowWin(bool shown);
  void ShowSelectUI(bool shown);
  void SetDeleteClickable(bool clickable);

  void RequiredLinks(engine::LinkList& links) override;
};

}  // namespace TapMaster
