// The solver over the board's rules: a winning line it finds wins when replayed, a dead position
// is reported unwinnable, and a budget too small leaves the verdict open.
#include <gtest/gtest.h>

#include <random>

#include "MiniGame/WaterSort/water_board.h"
#include "MiniGame/WaterSort/water_solver.h"

namespace WaterSort {
namespace {

WaterBoard Generated(int colours, int bottles, unsigned seed) {
  std::mt19937 engine(seed);
  WaterBoard board;
  board.Generate(colours, bottles, [&engine](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(engine); });
  return board;
}

TEST(WaterSortSolver, AWinningLineWinsWhenReplayed) {
  for (unsigned seed = 1; seed <= 5; ++seed) {
    WaterBoard board = Generated(4, 6, seed);
    const Solution solution = Solve(board);
    ASSERT_EQ(solution.result, SolveResult::Winnable) << "seed " << seed;
    ASSERT_FALSE(solution.moves.empty());
    for (auto [from, to] : solution.moves) {
      ASSERT_EQ(board.outcome(), Outcome::Playing);
      ASSERT_GT(board.Pour(from, to).Moves(), 0);
    }
    EXPECT_EQ(board.outcome(), Outcome::Won) << "seed " << seed;
  }
}

TEST(WaterSortSolver, ADeadPositionIsUnwinnableAndATinyBudgetUndecided) {
  WaterBoard dead;
  dead.SetBottles({BottleContent{{WaterColor::red, WaterColor::green, WaterColor::red, WaterColor::green, WaterColor::red}},
                   BottleContent{{WaterColor::green, WaterColor::red, WaterColor::green, WaterColor::red, WaterColor::green}}},
                  2);
  EXPECT_EQ(Solve(dead).result, SolveResult::Unwinnable);
  EXPECT_EQ(Solve(Generated(12, 14, 3), 5).result, SolveResult::Undecided);
}

}  // namespace
}  // namespace WaterSort
