#include "MiniGame/Example/climb.h"  // FIXME: your game's rules

namespace Example {  // FIXME: your game's namespace

ClimbLevel ClimbLevel::ForLevel(int32_t level) {
  const int ladder = level < 0 ? 0 : static_cast<int>(level % Climb::kLadders);
  ClimbLevel rules;
  rules.top = 3 + ladder;
  // The fewest moves that reach the top, and one to spare.
  rules.moves = (rules.top + 1) / 2 + 1;
  return rules;
}

void Climb::StartLevel(const ClimbLevel& level) {
  level_ = level;
  rung_ = 0;
  movesLeft_ = level.moves;
  outcome_ = Outcome::Playing;
}

MoveResult Climb::ApplyMove(int rungs) {
  if (outcome_ != Outcome::Playing || (rungs != 1 && rungs != 2)) return MoveResult::Refused;
  rung_ += rungs;
  --movesLeft_;
  if (rung_ == level_.top)
    outcome_ = Outcome::Won;
  else if (rung_ > level_.top || movesLeft_ == 0)
    outcome_ = Outcome::Lost;
  return MoveResult::Applied;
}

}  // namespace Example  // FIXME
