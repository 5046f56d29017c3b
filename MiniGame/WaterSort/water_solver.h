#pragma once
// A depth-first search over the board's own rules: pours that move something, a position the game
// would call lost is a dead end, a won one ends the search. Positions already seen are skipped;
// the search gives up past a node budget, so a verdict can be "undecided".
#include <cstdint>
#include <utility>
#include <vector>

#include "MiniGame/WaterSort/water_board.h"

namespace WaterSort {

enum class SolveResult { Winnable, Unwinnable, Undecided };

struct Solution {
  SolveResult result = SolveResult::Undecided;
  std::vector<std::pair<int, int>> moves;  // source, target; a winning line when Winnable
  int64_t nodes = 0;
};

Solution Solve(const WaterBoard& board, int64_t nodeBudget = 200000);

}  // namespace WaterSort
