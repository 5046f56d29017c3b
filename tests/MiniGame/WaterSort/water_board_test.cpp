// The rules of WaterSort as plain tables: bottles written top slot first ('.' empty, r g b y
// colours), pours, completion, the lose test and the filling of a level.
#include <gtest/gtest.h>

#include <map>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "MiniGame/WaterSort/water_board.h"

namespace WaterSort {
namespace {

// Turns short strings into bottles, runs WaterBoard's rules on them and compares the result as
// strings again. B reads kMaxWater letters, so a string must have at least that many, and a letter
// missing from its map throws. S goes the other way, and Board puts several such bottles on a
// board with a chosen number of completed bottles to win. The tests then go from single pours to
// completion and the outcome, and on to the random filling, the grid rows and the colours shown.
BottleContent B(const std::string& slots) {
  static const std::map<char, WaterColor> kLetters = {{'.', WaterColor::none}, {'r', WaterColor::red},
                                                      {'g', WaterColor::green}, {'b', WaterColor::blue},
                                                      {'y', WaterColor::yellow}};
  BottleContent bottle;
  for (int i = 0; i < kMaxWater; ++i) bottle.slots[static_cast<size_t>(i)] = kLetters.at(slots[static_cast<size_t>(i)]);
  return bottle;
}

// Whatever is not none, red, green or blue comes out as 'y', so this is exact only for bottles
// made of the letters B knows.
std::string S(const BottleContent& bottle) {
  std::string out;
  for (WaterColor c : bottle.slots)
    out += c == WaterColor::none ? '.' : c == WaterColor::red ? 'r' : c == WaterColor::green ? 'g' : c == WaterColor::blue ? 'b' : 'y';
  return out;
}

WaterBoard Board(const std::vector<std::string>& bottles, int levelTarget = 4) {
  std::vector<BottleContent> contents;
  for (const auto& b : bottles) contents.push_back(B(b));
  WaterBoard board;
  board.SetBottles(contents, levelTarget);
  return board;
}

TEST(WaterBoardPour, MovesTheTopRunAsFarAsItFits) {
  struct Case {
    const char* what;
    std::string source, target;
    int start, end;
    bool canMove;
    int moved;
    std::string sourceAfter, targetAfter;
  };
  // The amount moved is the smaller of the source's top run and the target's free slots: a run of
  // 3 into 2 free moves 2 and leaves one behind. Empty into empty is allowed yet moves nothing, so
  // code that needs a real pour must look at Moves() and not only at canMove.
  const Case cases[] = {
      {"same bottle twice", "..rrr", ".....", 0, 0, false, 0, "..rrr", "....."},
      {"other top colour", "...rr", "...gg", 0, 1, false, 0, "...rr", "...gg"},
      {"full target", "...rr", "rrrrr", 0, 1, false, 0, "...rr", "rrrrr"},
      {"run of 3 into 2 free", "..rrr", "..rgg", 0, 1, true, 2, "....r", "rrrgg"},
      {"whole run onto its colour", "..rrg", "...rb", 0, 1, true, 2, "....g", ".rrrb"},
      {"empty target takes any colour", "..bgr", ".....", 0, 1, true, 1, "...gr", "....b"},
      {"run stops at another colour", "rrgrr", ".....", 0, 1, true, 2, "..grr", "...rr"},
      {"empty source into a filled target", ".....", "...rr", 0, 1, false, 0, ".....", "...rr"},
      {"empty into empty passes and moves nothing", ".....", ".....", 0, 1, true, 0, ".....", "....."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    WaterBoard board = Board({c.source, c.target, "....."});
    const PourCheck check = board.Pour(c.start, c.end);
    EXPECT_EQ(check.canMove, c.canMove);
    EXPECT_EQ(check.Moves(), c.moved);
    EXPECT_EQ(S(board.bottles()[0]), c.sourceAfter);
    EXPECT_EQ(S(board.bottles()[1]), c.targetAfter);
  }
}

TEST(WaterBoardPour, ReportsTheSlotsThePictureNeeds) {
  const WaterBoard board = Board({"..rrr", "..rgg"});
  const PourCheck check = board.Check(0, 1);
  EXPECT_EQ(check.colorCount1, 3);
  EXPECT_EQ(check.blankSlotColor, 2);
  // Red fills source slots 2, 3 and 4, and only two units fit. They leave from slots 2 and 3, so 3
  // is the lowest that moves and slot 4 stays.
  EXPECT_EQ(check.indexColorSelect1, 3) << "the lowest source unit that moves";
  EXPECT_EQ(check.posEnd, 1) << "the target's lowest free slot";
  EXPECT_EQ(check.colorSelect1, WaterColor::red);
}

TEST(WaterBoardOutcome, CompletionCountsOnlyOnThePoursTarget) {
  // A bottle dealt pure is not complete until its liquid is poured into another bottle.
  WaterBoard board = Board({"rrrrr", ".....", "....."}, 1);
  EXPECT_EQ(board.levelProcess(), 0);
  EXPECT_EQ(board.outcome(), Outcome::Playing);
  // All five units move at once, so the target becomes full of one colour and the count reaches
  // the level's target of 1.
  board.Pour(0, 1);
  EXPECT_TRUE(board.bottles()[1].isFull);
  EXPECT_EQ(board.levelProcess(), 1);
  EXPECT_EQ(board.outcome(), Outcome::Won);
}

TEST(WaterBoardOutcome, APartialPourThatLeavesOnlyPartialPoursLoses) {
  // g over r: one g fits, completing the first bottle; what is left can only pour in part.
  WaterBoard board = Board({".gggg", "ggrrr"}, 2);
  // The source's top run is 2 but only one slot is free, leaving "ggggg" and ".grrr". The single g
  // faces a full bottle, and the run of five has one free slot, so no whole run can move while 1
  // of 2 bottles is complete.
  EXPECT_EQ(board.Pour(1, 0).Moves(), 1);
  EXPECT_TRUE(board.bottles()[0].isFull);
  EXPECT_EQ(board.levelProcess(), 1);
  EXPECT_EQ(board.outcome(), Outcome::Lost);
}

TEST(WaterBoardOutcome, ACompletingPourThatAlsoLeavesNoMoveWins) {
  // The pour leaves "rrrrr" and ".gggg": the target of 1 is reached and no whole run can move.
  // Both tests are then true, so the win has to be looked at before the loss.
  WaterBoard board = Board({".rrrr", "rgggg"}, 1);
  board.Pour(1, 0);
  EXPECT_TRUE(board.isWin());
  EXPECT_TRUE(board.isLose()) << "the position has no move left";
  EXPECT_EQ(board.outcome(), Outcome::Won);
}

TEST(WaterBoardOutcome, TheLoseTestCountsOnlyWholeRuns) {
  struct Case {
    const char* what;
    std::vector<std::string> bottles;
    bool anyMove;
  };
  // In the first case two units could still be poured, but a run of 3 does not fit into 2 free
  // slots, so it does not count. Two empty bottles count as a move because a run of none passes
  // the pour check.
  const Case cases[] = {
      {"only partial pours", {"..rrr", "..rrr"}, false},
      {"every top differs, no room", {"rgggg", ".grrr", "ybbbb"}, false},
      {"an empty bottle takes any run", {"rgggg", ".grrr", "....."}, true},
      {"two empty bottles", {".....", "....."}, true},
      {"a whole run fits on its colour", {"..rrr", "...rg"}, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(Board(c.bottles).AnyWholeRunMove(), c.anyMove);
  }
}

TEST(WaterBoardGenerate, DealsFiveUnitsOfEachDistinctColourIntoTheFirstBottles) {
  // The seed fixes the engine's numbers, but the standard leaves the distribution's mapping to the
  // library. The checks below therefore rest on counts and ranges, not on which colours come out.
  std::mt19937 engine(7);
  const DrawInclusive draw = [&engine](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(engine); };
  struct Case {
    int colours, bottles, expectColours;
  };
  // More than 16 colours cannot be drawn distinct: held to 16 rather than drawing for ever.
  for (const Case c : {Case{1, 2, 1}, Case{2, 4, 2}, Case{7, 9, 7}, Case{16, 18, 16}, Case{17, 21, 16}, Case{40, 21, 16}}) {
    SCOPED_TRACE(c.colours);
    WaterBoard board;
    board.Generate(c.colours, c.bottles, draw);
    ASSERT_EQ(static_cast<int>(board.bottles().size()), c.bottles);
    const auto& colours = board.levelColors();
    ASSERT_EQ(static_cast<int>(colours.size()), c.expectColours);
    EXPECT_EQ(std::set<WaterColor>(colours.begin(), colours.end()).size(), colours.size());
    std::map<WaterColor, int> units;
    for (int i = 0; i < c.bottles; ++i) {
      const BottleContent& bottle = board.bottles()[static_cast<size_t>(i)];
      EXPECT_EQ(bottle.Filled(), i < c.expectColours ? kMaxWater : 0) << "bottle " << i;
      // The filling may happen to put five units of one colour in a bottle; that still does not
      // mark it complete, as only a pour does.
      EXPECT_FALSE(bottle.isFull);
      for (WaterColor color : bottle.slots)
        if (color != WaterColor::none) ++units[color];
    }
    for (WaterColor color : colours) {
      EXPECT_GE(static_cast<int>(color), 1);
      EXPECT_LE(static_cast<int>(color), kDrawnColors);
      EXPECT_EQ(units[color], kMaxWater);
    }
    // The loop above looks up only the level's own colours. An extra key here would mean that a
    // bottle holds a colour the level does not list.
    EXPECT_EQ(units.size(), colours.size());
  }
}

TEST(WaterBoardGenerate, GridRowsFollowTheBottleCount) {
  // Up to 21 bottles, each started group of seven adds a row. 22 gives 5, the number passed in,
  // and not 4.
  const std::pair<int, int> cases[] = {{1, 1}, {7, 1}, {8, 2}, {14, 2}, {15, 3}, {21, 3}, {22, 5}};
  for (auto [bottles, rows] : cases) EXPECT_EQ(WaterBoard::GridConstraint(bottles, 5), rows) << bottles;
}

TEST(WaterColors, ShowTheirOwnColour) {
  EXPECT_EQ(ColorOf(WaterColor::none).a, 0);
  const WaterRgba red = ColorOf(WaterColor::red);
  EXPECT_EQ((std::vector<int>{red.r, red.g, red.b, red.a}), (std::vector<int>{255, 54, 6, 255}));
  const WaterRgba plum = ColorOf(WaterColor::plum);
  EXPECT_EQ((std::vector<int>{plum.r, plum.g, plum.b}), (std::vector<int>{30, 194, 249}));
  EXPECT_EQ(ColorOf(static_cast<WaterColor>(99)).a, 0) << "an unknown value shows nothing";
}

}  // namespace
}  // namespace WaterSort
