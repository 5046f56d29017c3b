#include "MiniGame/Example/climb_game.h"

#include <string>

#include "engine/ui/button.h"
#include "engine/ui/text.h"

namespace Example {

void ClimbGame::Awake() {
  if (auto* one = btnOne.Get()) one->onClick.Subscribe(this, &ClimbGame::StepOne);
  if (auto* two = btnTwo.Get()) two->onClick.Subscribe(this, &ClimbGame::StepTwo);
  if (auto* back = btnBack.Get()) back->onClick.Subscribe(this, &ClimbGame::Back);
}

void ClimbGame::LoadLevel(int32_t level) {
  level_ = level;
  climb_ = Climb(ClimbLevel::ForLevel(level));
  reported_ = false;
  Show();
}

void ClimbGame::Move(int rungs) {
  if (!climb_.Step(rungs)) return;
  Show();
  if (climb_.outcome() != Outcome::Playing) Report(climb_.outcome() == Outcome::Won);
}

void ClimbGame::Back() { Report(false); }

void ClimbGame::Show() {
  if (auto* title = titleText.Get())
    title->SetText("Level " + std::to_string(level_) + ": stop on rung " + std::to_string(climb_.top()));
  if (auto* status = statusText.Get())
    status->SetText("Rung " + std::to_string(climb_.rung()) + "   Moves left: " + std::to_string(climb_.movesLeft()));
}

void ClimbGame::Report(bool won) {
  // One report per attempt, the win or the loss that ended it.
  if (reported_) return;
  reported_ = true;
  if (outputComms) outputComms->SendEndGameEvent(won);
}

}  // namespace Example
