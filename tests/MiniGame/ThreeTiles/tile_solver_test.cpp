// ThreeTiles' solver: its verdicts on small positions, a deal it proves unclearable dealt again
// within its bound, and every shipped level's deal under a fixed seed cleared without aids, the
// search's size and time printed beside each level.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>

#include "MiniGame/ThreeTiles/tile_solver.h"
#include "engine/core/random.h"
#include "tests/MiniGame/ThreeTiles/three_tiles_fixtures.h"

namespace {

using namespace ThreeTiles;
using three_tiles_test::Layers;

// One tile per cell stacked `tiles` high: every tile covers the one two layers below, the layers
// between are holes, so the tiles must be taken top first (the last of `ids` is on top).
LevelData Stack(size_t tiles) {
  std::vector<std::vector<std::string>> layers;
  for (size_t i = 0; i < tiles; ++i) {
    if (i > 0) layers.push_back({"."});
    layers.push_back({"#"});
  }
  return Layers(layers);
}

// Plays the line through the rules; true when every move is taken and the level is won.
bool ReplayWins(const LevelData& level, const std::vector<int32_t>& ids, const std::vector<int>& moves) {
  TileBoard board(level, ids);
  for (int t : moves)
    if (!board.Select(t).accepted) return false;
  return board.outcome() == Outcome::Won;
}

TEST(ThreeTilesSolver, ItsVerdictsOnSmallPositions) {
  const struct {
    const char* name;
    LevelData level;
    std::vector<int32_t> ids;
    SolveResult result;
  } cases[] = {
      // Taken top first: seven pictures one after the other fill the tray.
      {"a stack that fills the tray", Stack(21), {1, 2, 3, 4, 5, 6, 7, 1, 2, 3, 4, 5, 6, 7, 1, 2, 3, 4, 5, 6, 7},
       SolveResult::NotClearable},
      {"a stack in triples", Stack(9), {1, 1, 1, 2, 2, 2, 3, 3, 3}, SolveResult::Clearable},
      // Free tiles: any order that takes triples works, but not every order.
      {"one row", Layers({{std::string(21, '#')}}), {1, 2, 3, 4, 5, 6, 7, 1, 2, 3, 4, 5, 6, 7, 1, 2, 3, 4, 5, 6, 7},
       SolveResult::Clearable},
      {"pictures not in threes", Layers({{"###", "###", "###"}, {"##", "##"}}),
       {1, 2, 3, 4, 5, 6, 1, 2, 3, 4, 5, 6, 7}, SolveResult::NotClearable},
  };
  for (const auto& c : cases) {
    const TileBoard board(c.level, c.ids);
    const Solution solution = Solve(board);
    EXPECT_EQ(solution.result, c.result) << c.name;
    EXPECT_GT(solution.nodes, 0) << c.name;
    if (c.result == SolveResult::Clearable) {
      EXPECT_TRUE(ReplayWins(c.level, c.ids, solution.moves)) << c.name;
    }
  }
}

TEST(ThreeTilesSolver, ItStartsFromThePositionAsItStandsAndStopsAtItsBudget) {
  // One row: six pictures taken, the seventh free tile brings a seventh picture.
  const LevelData row = Layers({{"########"}});
  TileBoard board(row, {1, 2, 3, 4, 5, 6, 7, 7});
  for (int t = 0; t < 6; ++t) ASSERT_TRUE(board.Select(t).accepted);
  EXPECT_EQ(Solve(board).result, SolveResult::NotClearable);

  const LevelData largest = three_tiles_test::ShippedLevels().back();
  engine::Random random(3);
  const auto ids = GetTilesIds(largest, [&](int lo, int hi) { return random.RangeInclusive(lo, hi); });
  const Solution cut = Solve(TileBoard(largest, *ids), 5);
  EXPECT_EQ(cut.result, SolveResult::Undecided);
  EXPECT_LE(cut.nodes, 6);
}

TEST(ThreeTilesSolver, ADealProvedUnclearableIsDealtAgainWithinItsBound) {
  const LevelData level = Stack(12);
  bool found = false;
  for (uint64_t seed = 1; seed <= 200 && !found; ++seed) {
    engine::Random first(seed);
    const auto firstIds = GetTilesIds(level, [&](int lo, int hi) { return first.RangeInclusive(lo, hi); });
    if (Solve(TileBoard(level, *firstIds)).result != SolveResult::NotClearable) continue;
    found = true;

    engine::Random random(seed);
    const Deal deal = DealClearable(level, [&](int lo, int hi) { return random.RangeInclusive(lo, hi); });
    EXPECT_GE(deal.deals, 2) << seed;
    EXPECT_LE(deal.deals, kMaxDeals);
    ASSERT_EQ(deal.solution.result, SolveResult::Clearable) << seed;
    EXPECT_TRUE(ReplayWins(level, deal.ids, deal.solution.moves));

    engine::Random once(seed);
    const Deal kept = DealClearable(level, [&](int lo, int hi) { return once.RangeInclusive(lo, hi); }, 1);
    EXPECT_EQ(kept.deals, 1) << "one deal allowed: the first is kept";
    EXPECT_EQ(kept.ids, *firstIds);
    EXPECT_EQ(kept.solution.result, SolveResult::NotClearable);
  }
  EXPECT_TRUE(found) << "no seed gave an unclearable first deal";

  const Deal none = DealClearable(Layers({{"####"}}), [](int lo, int) { return lo; });
  EXPECT_TRUE(none.ids.empty()) << "a level not in threes is not dealt";
}

TEST(ThreeTilesSolver, EveryShippedLevelsDealUnderAFixedSeedIsClearedWithoutAids) {
  const std::vector<LevelData> levels = three_tiles_test::ShippedLevels();
  ASSERT_FALSE(levels.empty());
  std::printf("level layers tiles covered deals nodes free-per-move ms\n");
  for (size_t n = 0; n < levels.size(); ++n) {
    const LevelData& level = levels[n];
    engine::Random random(35);
    const auto start = std::chrono::steady_clock::now();
    const Deal deal = DealClearable(level, [&](int lo, int hi) { return random.RangeInclusive(lo, hi); });
    const double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    ASSERT_EQ(deal.solution.result, SolveResult::Clearable) << "level " << n;

    TileBoard board(level, deal.ids);
    int covered = 0;
    for (int t = 0; t < board.TileCount(); ++t) covered += board.Clickable(t) ? 0 : 1;
    int64_t free = 0;
    for (int t : deal.solution.moves) {
      for (int u = 0; u < board.TileCount(); ++u) free += board.Clickable(u) ? 1 : 0;
      ASSERT_TRUE(board.Select(t).accepted) << "level " << n;
    }
    EXPECT_EQ(board.outcome(), Outcome::Won) << "level " << n;
    std::printf("%5zu %6zu %5d %7d %5d %5lld %13.1f %.2f\n", n, level.shapes.size(), board.TileCount(), covered,
                deal.deals, static_cast<long long>(deal.solution.nodes),
                static_cast<double>(free) / static_cast<double>(deal.solution.moves.size()), ms);
  }
}

}  // namespace
