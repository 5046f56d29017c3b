#pragma once
// The example game's one component: shows the climb and turns taps into moves. It holds no rule
// of its own; the model decides, this reports the outcome through the game's output channel.
#include <cstdint>
#include <memory>

#include "MiniGame/Example/climb.h"
#include "MiniGame/host/output_comms.h"
#include "engine/core/component.h"
#include "engine/core/ref.h"

namespace engine::ui {
class Button;
class Text;
}  // namespace engine::ui

namespace Example {

class ClimbGame : public engine::Component {
 public:
  // Editor links.
  std::shared_ptr<Communication::OutputComms> outputComms;
  engine::Ref<engine::ui::Text> titleText;
  engine::Ref<engine::ui::Text> statusText;
  engine::Ref<engine::ui::Button> btnOne;
  engine::Ref<engine::ui::Button> btnTwo;
  engine::Ref<engine::ui::Button> btnBack;

  // A fresh climb for the stored level (the bridge's hand-over).
  void LoadLevel(int32_t level);

  const Climb& climb() const { return climb_; }

 protected:
  void Awake() override;

 private:
  void Move(int rungs);
  void StepOne() { Move(1); }
  void StepTwo() { Move(2); }
  void Back();
  void Show();
  void Report(bool won);

  int32_t level_ = 0;
  Climb climb_{ClimbLevel::ForLevel(0)};
  bool reported_ = true;  // nothing to report before a level is loaded
};

}  // namespace Example
