/*
 * Deals and solves in a loop, keeping a copy of the latest undecided board to put back if no deal
 * is proved winnable.
 */
#include "MiniGame/WaterSort/winnable_deal.h"

#include <algorithm>
#include <optional>

namespace WaterSort {

DealReport DealWinnable(WaterBoard& board, const WaterLevel& level, int maxDeals, int64_t nodeBudget) {
  DealReport report;
  std::optional<WaterBoard> fallback;
  // At least one deal is made, even when maxDeals is zero or negative.
  for (int deal = 1; deal <= std::max(maxDeals, 1); ++deal) {
    board.StartLevel(level);
    const Solution solution = Solve(board, nodeBudget);
    report.deals = deal;
    report.nodes += solution.nodes;
    report.verdict = solution.result;
    if (solution.result == SolveResult::Winnable) return report;
    if (solution.result == SolveResult::Undecided) fallback = board;
  }
  if (fallback) {
    board = *fallback;
    report.verdict = SolveResult::Undecided;
  }
  return report;
}

}  // namespace WaterSort
