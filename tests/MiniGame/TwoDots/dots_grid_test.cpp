// TwoDots' board as plain tables: the first filling, gravity and refill past blocked cells, and
// the reshuffle of a board on which no chain of two can be drawn.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <random>
#include <set>
#include <string_view>

#include "MiniGame/TwoDots/dots_grid.h"
#include "tests/MiniGame/TwoDots/two_dots_layouts.h"

namespace TwoDots {
namespace {

using namespace TwoDots::testing;

TEST(TwoDotsGrid, FillsRowByRowSkippingBlockedCellsAndDrawsByEntry) {
  // The grid has two rows and three columns; {0, 1} is a hole in the top row and {7, 7} lies
  // outside.
  DotsGrid grid(2, 3, {{0, 1}, {7, 7}});
  ScriptedDraw draw{{0, 1, 2, 1, 0}};
  // An entry listed twice is drawn by either index.
  const std::vector<DotType> pool = {DotType::Red, DotType::Blue, DotType::Blue};
  // Each draw is an index into the pool, not a colour: 0, 1, 2, 1, 0 give Red, Blue, Blue, Blue,
  // Red. Five free cells use up the five draws.
  const auto spawned = grid.CreateGrid(pool, std::ref(draw));
  EXPECT_EQ(RowsOf(grid), (std::vector<std::string>{"R#B", "BBR"}));
  // Fatal, since the next check reads spawned[1].
  ASSERT_EQ(spawned.size(), 5u);
  EXPECT_EQ(spawned[1].cell, (Cell{0, 2})) << "the blocked cell gets no dot";
  EXPECT_EQ(grid.blockedCells().size(), 1u) << "a blocked cell outside the grid is dropped";
  EXPECT_EQ(grid.GetDotAt(-1, 0), kNoDot);
  EXPECT_EQ(grid.GetDotAt(0, 3), kNoDot);
  EXPECT_EQ(grid.GetDotAt(2, 0), kNoDot);
}

TEST(TwoDotsGrid, DotsFallPastBlockedCellsAndNewOnesFillFromTheTop) {
  struct Case {
    const char* what;
    std::vector<std::string> before;  // '.' where a chain took dots
    std::string refills;              // drawn column by column from the left, each from the top
    std::vector<std::string> after;
  };
  // In "two gaps", G drops from row 2 to 3 and R from row 0 to 2, then Y and B fill rows 0 and 1.
  // In "past a blocked cell", R jumps from row 0 to row 2 over the block and Y takes its place.
  const Case cases[] = {
      {"a gap closes from above", {"R", "G", ".", "B"}, "Y", {"Y", "R", "G", "B"}},
      {"two gaps, the lowest first", {"R", ".", "G", "."}, "YB", {"Y", "B", "R", "G"}},
      {"past a blocked cell", {"R", "#", ".", "G"}, "Y", {"Y", "#", "R", "G"}},
      {"a blocked bottom holds", {".", "R", "#"}, "B", {"B", "R", "#"}},
      {"new dots fill under a blocked top", {"#", ".", "R"}, "G", {"#", "G", "R"}},
      {"columns refill from the left", {"R.", ".G"}, "YB", {"YB", "RG"}},
      {"a full column does not move", {"RG", "B."}, "Y", {"RY", "BG"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    DotsGrid grid = GridOf(c.before);
    ScriptedDraw draw = Deal({}, c.refills);
    // Passed by reference so that the queue checked below is the one the refill drew from; a copy
    // would leave it full.
    const Refill refill = grid.FillEmptySpace(kPool, std::ref(draw));
    EXPECT_EQ(RowsOf(grid), c.after);
    EXPECT_TRUE(draw.queued.empty()) << "one draw per new dot";
    EXPECT_EQ(refill.spawns.size(), c.refills.size());
    for (const DotMove& fall : refill.falls) {
      // Holds only if a fall reports the final cell: a dot that drops two rows must not be listed
      // with a stop halfway.
      EXPECT_EQ(grid.CellOf(fall.dot), fall.to) << "a dot keeps its id while it falls";
      // Rows count downwards from the top, so a larger row is lower. A dot that stays put must not
      // be listed.
      EXPECT_GT(fall.to.row, fall.from.row) << "dots only fall";
      EXPECT_EQ(fall.to.column, fall.from.column);
    }
  }
}

TEST(TwoDotsGrid, ABoardWithoutAChainOfTwoIsReshuffledKeepingItsDots) {
  struct Case {
    const char* what;
    std::vector<std::string> rows;
  };
  const Case cases[] = {
      {"a checkerboard", {"RGRG", "GRGR", "RGRG"}},
      {"one pair, far apart", {"RGB", "GBY", "BYR"}},
      {"blocked cells between the twins", {"R#G", "GB#", "B#R"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    DotsGrid grid = GridOf(c.rows);
    // Without this the case would prove nothing, as a board that already has a chain is left alone
    // and returns no moves.
    ASSERT_FALSE(grid.HasChainOfTwo());
    // Taken before the shuffle, by dot id, so that afterwards each dot can be asked for its colour
    // wherever it landed.
    std::map<DotId, DotType> colours;
    for (int r = 0; r < grid.rows(); ++r)
      for (int col = 0; col < grid.columns(); ++col)
        if (DotId dot = At(grid, r, col)) colours[dot] = *grid.TypeAt(r, col);
    std::mt19937 random(7);
    // The remainder keeps the index within 0 to count - 1, and the fixed seed makes each run draw
    // the same numbers.
    const auto moves = grid.Reshuffle([&](int count) { return static_cast<int>(random() % static_cast<unsigned>(count)); });
    EXPECT_TRUE(grid.HasChainOfTwo());
    EXPECT_FALSE(moves.empty());
    for (const auto& [dot, type] : colours) EXPECT_EQ(grid.TypeOf(dot), type) << "every dot stays, with its colour";
    for (const DotMove& move : moves) EXPECT_EQ(grid.CellOf(move.dot), move.to);
    for (const Cell& blocked : grid.blockedCells()) EXPECT_EQ(grid.GetDotAt(blocked.row, blocked.column), kNoDot);
  }
}

TEST(TwoDotsGrid, AShuffleThatKeepsFailingStillEndsWithAChain) {
  // A draw that never moves anything: the fair shuffles all leave the board as it was.
  DotsGrid grid = GridOf({"RGR", "GBG"});
  // Always picks the last index on offer, so a shuffle working down from the end swaps each dot
  // with itself. The chain found afterwards cannot come from luck.
  const auto moves = grid.Reshuffle([](int count) { return count - 1; });
  EXPECT_TRUE(grid.HasChainOfTwo());
  EXPECT_FALSE(moves.empty());
}

TEST(TwoDotsGrid, ABoardWithAChainIsLeftAsItIs) {
  DotsGrid grid = GridOf({"RRG", "GBY"});
  // The two R at the top left already form a chain.
  EXPECT_TRUE(grid.Reshuffle([](int) { return 0; }).empty());
  // Checked apart from the moves, since an empty list alone would not show that the dots stayed.
  EXPECT_EQ(RowsOf(grid), (std::vector<std::string>{"RRG", "GBY"}));
}

}  // namespace
}  // namespace TwoDots

namespace TwoDots {
namespace {

TEST(TwoDotsDotType, EveryColourHasItsOwnSpriteAndAnUnknownOneIsWhiteWithNone) {
  std::set<std::string_view> sprites;
  // Relies on the colours being numbered from 0 without gaps.
  for (int value = 0; value < kDotTypeCount; ++value) {
    const auto sprite = SpriteName(static_cast<DotType>(value));
    // Must stop the test here, because the next line dereferences the optional.
    ASSERT_TRUE(sprite) << value;
    sprites.insert(*sprite);
  }
  // A set drops duplicates, so two colours sharing a name would make it smaller than the count.
  EXPECT_EQ(sprites.size(), static_cast<size_t>(kDotTypeCount));
  EXPECT_EQ(SpriteName(DotType::PhthaloBlue), "phtalo blue") << "atlas names are kept as they are, spaces and all";
  for (int outside : {-1, 21, 1000}) {
    const DotTint tint = DotTypeColor(static_cast<DotType>(outside));
    // With channels from 0 to 1, a sum of 3 needs all three at 1; that sum is exact in float, so
    // comparing with == is sound.
    EXPECT_EQ(tint.r + tint.g + tint.b, 3.0f) << outside << " draws its line white";
    EXPECT_FALSE(SpriteName(static_cast<DotType>(outside)));
  }
}

}  // namespace
}  // namespace TwoDots
