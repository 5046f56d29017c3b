#pragma once
// A simple player over the model, for the levels' win rates and the flow test's moves: it looks
// at the chains it can draw (paths of one colour, and loops that come back onto their own dots)
// and takes the one that brings the most towards the quotas still open, then the one that
// removes the most. It sees the board only, never the dots still to come. Plain C++.
#include <cstdint>
#include <vector>

#include "MiniGame/TwoDots/dots_round.h"

namespace TwoDots {

struct PlannedChain {
  std::vector<DotId> dots;  // press the first, enter the rest in order
  bool loop = false;
  int removes = 0;  // dots the release takes
  int useful = 0;   // of those, towards a quota still open
};

enum class Prefer {
  Quotas,  // the most towards the open quotas, then the most removed
  Loops,   // any loop that takes its two extra dots first (a player showing off loops)
};

// Nothing when no chain of two can be drawn.
PlannedChain ChooseChain(const DotsRound& round, Prefer prefer = Prefer::Quotas);

struct PlayResult {
  bool won = false;
  int movesLeft = 0;
  int loops = 0;  // loops that took their two extra dots
};

// Plays one attempt to its end, every chain drawn through Press, Enter and Release.
PlayResult PlayOut(const LevelData& level, const DrawIndex& draw);

}  // namespace TwoDots
