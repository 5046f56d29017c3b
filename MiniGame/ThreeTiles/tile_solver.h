#pragma once
// Proves a position clearable without aids (no undo, shuffle or extra slot) by a depth-first
// search over the board's own rules, or proves that it is not. The tray needs no place in a
// position: with triples vanishing at once, it holds, of each picture, the tiles taken so far
// modulo three; so a position is the set of tiles on the board. Positions that failed are not
// searched twice; past a node budget the verdict is "undecided".
#include <cstdint>
#include <vector>

#include "MiniGame/ThreeTiles/tile_board.h"

namespace ThreeTiles {

enum class SolveResult { Clearable, NotClearable, Undecided };

struct Solution {
  SolveResult result = SolveResult::Undecided;
  std::vector<int> moves;  // tile indices to select in order; a clearing line when Clearable
  int64_t nodes = 0;       // positions searched
};

// About 5 ms of search on the largest level.
inline constexpr int64_t kSolveBudget = 20000;

Solution Solve(const TileBoard& board, int64_t nodeBudget = kSolveBudget);

// A deal for the level that the solver proves clearable without aids: the level's pictures are
// dealt, and dealt again while the solver proves the deal cannot be cleared or cannot decide it
// within its budget, at most `maxDeals` times (the last deal is kept then). Bounded: at most
// maxDeals searches of nodeBudget nodes each.
struct Deal {
  std::vector<int32_t> ids;  // empty when the level cannot be dealt in threes
  int deals = 0;             // 1 when the first deal was kept
  Solution solution;         // the verdict on the kept deal
};

inline constexpr int kMaxDeals = 16;

Deal DealClearable(const LevelData& level, const DrawInclusive& draw, int maxDeals = kMaxDeals,
                   int64_t nodeBudget = kSolveBudget);

}  // namespace ThreeTiles
