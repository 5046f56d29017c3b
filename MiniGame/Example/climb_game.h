#pragma once
// The example game's one component: shows the climb and turns taps into moves. It holds no rule
// of its own: the model decides, and the game states each climb's outcome to the host's attempt.
// A climb that ends plays on in this instance (the next ladder after a win, the same again after
// a loss); Back leaves.
#include <cstdint>

#include "MiniGame/Example/climb.h"  // FIXME: your game's rules
#include "MiniGame/host/game_attempt.h"
#include "MiniGame/host/mini_game_row.h"
#include "engine/core/component.h"
#include "engine/core/ref.h"

namespace engine::ui {
class Button;
class Text;
}  // namespace engine::ui

namespace Example {  // FIXME: your game's namespace

class ClimbGame : public engine::Component {  // FIXME: your game's main component
 public:
  // The attempt is the host's, opened at the hand-over. The widgets are links its template sets,
  // always: listed in RequiredLinks, checked once when the template is built, then used as they are.
  engine::Ref<Communication::GameAttempt> attempt;
  engine::Ref<engine::ui::Text> titleText;   // FIXME: your game's widgets
  engine::Ref<engine::ui::Text> statusText;  // FIXME
  engine::Ref<engine::ui::Button> btnOne;    // FIXME
  engine::Ref<engine::ui::Button> btnTwo;    // FIXME
  engine::Ref<engine::ui::Button> btnBack;

  // The bridge's hand-over: a fresh instance starts at the stored level; a live one goes on
  // with the level it counts itself.
  void HandOver(const Communication::LevelHandOver& handOver);

  void RequiredLinks(engine::LinkList& links) override;

  const Climb& climb() const { return climb_; }  // FIXME: your game's model
  int32_t level() const { return level_; }

 protected:
  void Awake() override;

 private:
  void StartLevel();
  void Move(int rungs);           // FIXME: your game's moves
  void StepOne() { Move(1); }     // FIXME
  void StepTwo() { Move(2); }     // FIXME
  void Back();
  void Show();

  int32_t level_ = 0;
  Climb climb_;  // FIXME: your game's model
};

}  // namespace Example  // FIXME
