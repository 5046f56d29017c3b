#include "MiniGame/Example/climb_game.h"  // FIXME: your game's component

#include <string>

#include "engine/core/game_object.h"
#include "engine/core/links.h"
#include "engine/core/scene.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"

namespace Example {  // FIXME: your game's namespace

void ClimbGame::Awake() {
  btnOne->onClick.Subscribe(this, &ClimbGame::StepOne);  // FIXME: your game's buttons
  btnTwo->onClick.Subscribe(this, &ClimbGame::StepTwo);  // FIXME
  btnBack->onClick.Subscribe(this, &ClimbGame::Back);
}

void ClimbGame::HandOver(const Communication::LevelHandOver& handOver) {
  if (!handOver.firstCall) return;  // shown again: the climb under way goes on
  level_ = handOver.level;
  StartLevel();
}

void ClimbGame::StartLevel() {
  climb_.StartLevel(ClimbLevel::ForLevel(level_));  // FIXME: your game's level
  Show();
}

void ClimbGame::Move(int rungs) {
  if (climb_.ApplyMove(rungs) == MoveResult::Refused) return;  // nothing changed
  Show();
  if (climb_.outcome() == Outcome::Playing) return;
  const bool won = climb_.outcome() == Outcome::Won;
  attempt->ReportOutcome(won, Communication::AfterReport::PlaysOn);
  if (!attempt) return;  // the bridge ended this instance on the report
  if (won) ++level_;
  StartLevel();
}

void ClimbGame::Back() {
  attempt->ReportOutcome(false, Communication::AfterReport::Leaves);
  scene().Destroy(transform().root()->gameObject());
}

void ClimbGame::Show() {
  // FIXME: what your game shows
  titleText->SetText("Level " + std::to_string(level_) + ": stop on rung " + std::to_string(climb_.top()));
  statusText->SetText("Rung " + std::to_string(climb_.rung()) + "   Moves left: " + std::to_string(climb_.movesLeft()));
}

void ClimbGame::RequiredLinks(engine::LinkList& links) {
  links.Add("titleText", titleText);  // FIXME: your game's widgets
  links.Add("statusText", statusText);
  links.Add("btnOne", btnOne);
  links.Add("btnTwo", btnTwo);
  links.Add("btnBack", btnBack);
}

}  // namespace Example  // FIXME
