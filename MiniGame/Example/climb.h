#pragma once
// The rules of the example game, with no engine in sight: climb a ladder one or two rungs a move
// and stop exactly on the top rung before the moves run out. Overshooting the top, or running out
// of moves below it, loses. Copy this shape for a new game: state, moves, outcome, level reading.
#include <cstdint>

#include "MiniGame/host/puzzle_rules.h"

namespace Example {  // FIXME: your game's namespace

using Communication::MoveResult;
using Communication::Outcome;

struct ClimbLevel {  // FIXME: your game's level
  int top = 3;    // the rung to stop on
  int moves = 3;  // moves allowed

  // Any stored level works: the ladders come round again every five levels, so a level past the
  // last one still plays; a negative level plays the first ladder.
  static ClimbLevel ForLevel(int32_t level);
};

class Climb {  // FIXME: your game's rules
 public:
  using Level = ClimbLevel;  // FIXME
  using Move = int;          // FIXME: your game's move (here: rungs to climb)
  static constexpr int kLadders = 5;

  Climb() = default;
  explicit Climb(ClimbLevel level) { StartLevel(level); }

  void StartLevel(const ClimbLevel& level);
  // One move up by 1 or 2 rungs. Refused, with nothing changed, for another step or once the
  // climb is over.
  MoveResult ApplyMove(int rungs);

  int rung() const { return rung_; }
  int top() const { return level_.top; }
  int movesLeft() const { return movesLeft_; }
  Outcome outcome() const { return outcome_; }

 private:
  ClimbLevel level_;
  int rung_ = 0;
  int movesLeft_ = 3;
  Outcome outcome_ = Outcome::Playing;
};

}  // namespace Example  // FIXME
