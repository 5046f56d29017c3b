#pragma once
// A depth-first search for an order of removals that clears the board. Removing a pair never
// blocks another path, so a pair whose picture has no other tile left is taken at once without
// trying the others; positions already seen are skipped. The search gives up past a node
// budget, so a verdict can be "undecided".
#include <cstdint>
#include <utility>
#include <vector>

#include "MiniGame/Zembrio/pair_board.h"

namespace ZembrioGame {

enum class SolveResult { Clearable, Unclearable, Undecided };

struct Solution {
  SolveResult result = SolveResult::Undecided;
  std::vector<std::pair<Cell, Cell>> removals;  // in order; the whole board when Clearable
  int64_t nodes = 0;                            // positions searched
  int firstChoices = 0;                         // pairs that link on the board as given
};

Solution Solve(const PairBoard& board, int64_t nodeBudget = 4000);

}  // namespace ZembrioGame
