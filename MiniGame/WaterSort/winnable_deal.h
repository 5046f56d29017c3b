#pragma once
// Every level a player is dealt can be won: the liquid is dealt as the game always deals it, and a
// deal the solver does not prove winnable is dealt again from the same random stream, a bounded
// number of times. A winnable first deal is kept as it is.
#include <cstdint>

#include "MiniGame/WaterSort/water_board.h"
#include "MiniGame/WaterSort/water_solver.h"

namespace WaterSort {

inline constexpr int kMaxDeals = 12;
inline constexpr int64_t kDealNodeBudget = 200000;  // per deal: about 70 ms on the largest level

struct DealReport {
  int deals = 0;          // 1: the first deal was proved winnable
  int64_t nodes = 0;      // searched over all deals
  SolveResult verdict = SolveResult::Undecided;  // of the deal kept
};

// Deals `level` into `board` until a deal is proved winnable or kMaxDeals were tried. Out of
// deals, the one kept is the last that was not proved unwinnable (else the last one).
DealReport DealWinnable(WaterBoard& board, const WaterLevel& level, int maxDeals = kMaxDeals,
                        int64_t nodeBudget = kDealNodeBudget);

}  // namespace WaterSort
