// OneLine's rules on their own: how a board's steps become paths, the stroke's adds, refusals and
// clear, undo and restart, and the guards against a board that is not ready or does not fit.
#include "MiniGame/OneLine/one_line_board.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include "tests/MiniGame/OneLine/one_line_fixtures.h"

namespace {

using OneLine::AddResult;
using OneLine::OneLineBoard;
using OneLine::Path;
using one_line_test::kSixDots;
using one_line_test::Record;

// Runs OneLine's rules directly, with no scene or input: boards are built from rows of '0' and
// '1', dots are pressed with TryAdd, and the stroke, the used paths and the cleared flag are read
// back. Several tests share kSixDots, whose six paths can be drawn in one stroke from dot 0 to dot
// 2. The board carries the state from press to press, so the order of the calls matters and each
// sequence begins on a board of its own. The last two tests cover plain functions that turn an
// object name into a dot and a stored level into an asset number.
constexpr AddResult R = AddResult::Refused;
constexpr AddResult A = AddResult::Added;
constexpr AddResult C = AddResult::Cleared;

// The comparison goes by position, so the order is part of what is checked: ascending by from,
// then by to. A two-way pair appears once with its lower dot first, while a one-way path keeps its
// direction, so a lone '1' at row 1, column 0 gives {1, 0, true}.
TEST(OneLinePaths, APairJoinedEitherWayIsOnePathAndOnlyOneWayPathsRunOneWay) {
  const struct {
    const char* name;
    std::vector<std::string> rows;
    std::vector<Path> paths;
  } cases[] = {
      {"two-way", {"01", "10"}, {{0, 1, false}}},
      {"one way as written below the diagonal", {"00", "10"}, {{1, 0, true}}},
      {"one way from 2 to 5, among two-way ones", kSixDots,
       {{0, 1, false}, {1, 2, false}, {2, 4, false}, {2, 5, true}, {3, 4, false}, {3, 5, false}}},
      {"no step at all", {"000", "000", "000"}, {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const std::vector<Path> paths = OneLine::CountPaths(Record(c.rows));
    // Stops this test on a count mismatch, since the loop below indexes both lists by the same i.
    ASSERT_EQ(paths.size(), c.paths.size());
    for (size_t i = 0; i < paths.size(); ++i) {
      EXPECT_EQ(paths[i].from, c.paths[i].from) << i;
      EXPECT_EQ(paths[i].to, c.paths[i].to) << i;
      EXPECT_EQ(paths[i].oneWay, c.paths[i].oneWay) << i;
    }
  }
}

TEST(OneLineBoard, EachDotIsAddedRefusedOrClearsTheLevel) {
  const struct {
    const char* name;
    std::vector<int> dots;
    std::vector<AddResult> results;
    std::vector<int> stroke;  // after the last dot
    // Paths drawn, not dots: the first press draws none, so the stroke {1, 2, 5} counts 2.
    int numLine;
  } cases[] = {
      {"the first press takes any dot", {3}, {A}, {3}, 0},
      {"a one-way path taken its way", {1, 2, 5}, {A, A, A}, {1, 2, 5}, 2},
      {"a one-way path refused the other way", {3, 5, 2}, {A, A, R}, {3, 5}, 1},
      {"a two-way path from its other end", {2, 1, 0}, {A, A, A}, {2, 1, 0}, 2},
      {"a two-way path is used once in either direction", {0, 1, 0}, {A, A, R}, {0, 1}, 1},
      {"pressing the end dot again", {4, 4}, {A, R}, {4}, 0},
      {"a dot not joined to the end", {0, 3}, {A, R}, {0}, 0},
      {"no dot outside the board", {-1, 6, 0, 6}, {R, R, A, R}, {0}, 0},
      {"the last path clears at once", {0, 1, 2, 5, 3, 4, 2}, {A, A, A, A, A, A, C}, {}, 6},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    OneLineBoard board(Record(kSixDots));
    ASSERT_TRUE(board.ready());
    ASSERT_EQ(board.numPath(), 6);
    // results needs one entry for each dot, as both are read with the same index.
    for (size_t i = 0; i < c.dots.size(); ++i) EXPECT_EQ(board.TryAdd(c.dots[i]), c.results[i]) << "dot " << i;
    EXPECT_EQ(board.stroke(), c.stroke);
    if (c.results.back() == C) {
      EXPECT_TRUE(board.cleared());
      EXPECT_EQ(board.numLine(), 0) << "the stroke is emptied with the board";
      // The stroke is empty again here, and on a board still in play dot 0 would be taken as a
      // first press; the refusal comes from the cleared state.
      EXPECT_EQ(board.TryAdd(0), R) << "a cleared level takes no dot";
    } else {
      EXPECT_FALSE(board.cleared());
      EXPECT_EQ(board.numLine(), c.numLine);
    }
  }
}

TEST(OneLineBoard, AUsedPathIsMarkedBothWaysAndARefusalChangesNothing) {
  OneLineBoard board(Record(kSixDots));
  ASSERT_EQ(board.TryAdd(2), A);
  ASSERT_EQ(board.TryAdd(1), A);
  EXPECT_TRUE(board.Used(1, 2));
  EXPECT_TRUE(board.Used(2, 1));
  EXPECT_FALSE(board.Used(0, 1));
  // Path 1-2 is two-way, so only its earlier use can refuse this step back.
  ASSERT_EQ(board.TryAdd(2), R);
  EXPECT_EQ(board.stroke(), (std::vector<int>{2, 1}));
  EXPECT_EQ(board.endDot(), 1);
  EXPECT_EQ(board.numLine(), 1);
}

TEST(OneLineBoard, UndoTakesTheLastPathBackAndWithNoPathRestarts) {
  OneLineBoard board(Record(kSixDots));
  for (int dot : {0, 1, 2, 5}) ASSERT_EQ(board.TryAdd(dot), A);
  board.Undo();
  EXPECT_EQ(board.numLine(), 2);
  EXPECT_EQ(board.stroke(), (std::vector<int>{0, 1, 2})) << "the stroke ends at the third dot";
  EXPECT_FALSE(board.Used(2, 5));
  EXPECT_EQ(board.TryAdd(5), A) << "the freed path can be drawn again";

  // Dot 5 was drawn again above, so there are three paths to take back: 5, 2 and 1 leave the
  // stroke in turn and dot 0 stays.
  for (int i = 0; i < 3; ++i) board.Undo();
  EXPECT_EQ(board.stroke(), (std::vector<int>{0})) << "one dot and no path";
  board.Undo();
  EXPECT_TRUE(board.stroke().empty()) << "undo with no path clears the stroke";
  EXPECT_FALSE(board.endDot());
  board.Undo();
  EXPECT_TRUE(board.stroke().empty());
  EXPECT_EQ(board.TryAdd(3), A) << "a new stroke may start anywhere";
}

TEST(OneLineBoard, RestartFreesEveryPath) {
  OneLineBoard board(Record(kSixDots));
  for (int dot : {0, 1, 2, 4}) ASSERT_EQ(board.TryAdd(dot), A);
  board.Restart();
  EXPECT_TRUE(board.stroke().empty());
  EXPECT_EQ(board.numLine(), 0);
  for (int i = 0; i < 6; ++i)
    for (int j = 0; j < 6; ++j) EXPECT_FALSE(board.Used(i, j)) << i << "-" << j;
  // Clearing takes all six paths, so a path left marked by the first stroke would refuse a dot
  // here.
  for (int dot : {0, 1, 2, 5, 3, 4, 2}) EXPECT_NE(board.TryAdd(dot), R);
  EXPECT_TRUE(board.cleared());
}

// A press before the paths are counted, a level without a path and a board of the wrong shape
// must never clear the level on the first press (the path count would still be 0).
TEST(OneLineBoard, ABoardThatIsNotReadyTakesNoDotAndNeverClears) {
  const struct {
    const char* name;
    OneLineBoard board;
  } cases[] = {
      {"no level yet", OneLineBoard()},
      {"a level with no path", OneLineBoard(Record({"00", "00"}))},
      {"a board that is not square", [] {
         OneLine::LevelRecord level = Record({"01", "10"});
         level.numCol = 3;
         return OneLineBoard(level);
       }()},
      {"a board past the bound", [] {
         OneLine::LevelRecord level = Record({"01", "10"});
         // The two counts agree with each other, so this case is about size and not shape; their
         // product would not fit in 32 bits.
         level.numRow = level.numCol = std::numeric_limits<int32_t>::max();
         return OneLineBoard(level);
       }()},
  };
  // Taken by value because the table is const and TryAdd needs a board it can change.
  for (auto c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_FALSE(c.board.ready());
    for (int dot : {0, 1}) EXPECT_EQ(c.board.TryAdd(dot), R);
    EXPECT_FALSE(c.board.cleared());
    EXPECT_TRUE(c.board.stroke().empty());
  }
}

TEST(OneLineBoard, ADotPastASmallerBoardIsRefused) {
  // The layout has more dots than the board has rows: the dots past it read out of range.
  OneLineBoard board(Record({"01", "10"}));
  // Tried as the first press, where no path is needed, so only the range can refuse it.
  EXPECT_EQ(board.TryAdd(5), R);
  EXPECT_EQ(board.TryAdd(0), A);
  EXPECT_EQ(board.TryAdd(2), R);
  EXPECT_FALSE(board.Used(0, 2));
}

// Later underscores are skipped and the rest must be all digits: "Dot_1_2" reads "12", while
// "A_B_3" reads "B3" and gives -1. A name with no underscore gives 0, but one with nothing after
// it gives -1.
TEST(OneLineDotIndex, ReadsTheDigitsAfterTheFirstUnderscore) {
  const struct {
    const char* name;
    int index;
  } cases[] = {
      {"Dot_0", 0}, {"Dot_12", 12}, {"Dot_1_2", 12}, {"Dot__3", 3}, {"Dot", 0},  // no underscore reads 0
      {"Dot_", -1}, {"Dot_x", -1},  {"Dot_1a", -1},  {"A_B_3", -1},
      {"Dot_31", -1},                                   // past the bound
      {"Dot_99999999999999999999", -1},
  };
  for (const auto& c : cases) EXPECT_EQ(OneLine::DotIndex(c.name), c.index) << c.name;
}

// The number is the remainder of stored by count, plus 1: 77 of 36 leaves 5 and gives 6. A
// negative stored level and a count of 0 both give 1; the plain formula would give 0 for -1 and
// divide by zero for an empty count.
TEST(OneLineAssetNumber, AStoredLevelPastTheLastComesRound) {
  const struct {
    int64_t stored;
    int count;
    int number;
  } cases[] = {
      {0, 36, 1},  {4, 36, 5}, {35, 36, 36}, {36, 36, 1}, {77, 36, 6},
      {-1, 36, 1}, {std::numeric_limits<int32_t>::max(), 36, 20}, {3, 0, 1},
  };
  for (const auto& c : cases) EXPECT_EQ(OneLine::AssetNumber(c.stored, c.count), c.number) << c.stored << " of " << c.count;
}

}  // namespace
