// The one-stroke search over the board's rules: a stroke it finds clears the level when drawn, a
// figure with no stroke (too many odd dots, or arrows that meet) is reported so, a small budget
// leaves it open, and every shipped level has a stroke.
#include "MiniGame/OneLine/one_line_solver.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <sstream>
#include <string>

#include "MiniGame/OneLine/level_data.h"
#include "tests/MiniGame/OneLine/one_line_fixtures.h"
#include "tests/support/shipped_file.h"

namespace OneLine {
namespace {

using one_line_test::kSixDots;
using one_line_test::Record;

// Draws the stroke on a fresh board: true when its last dot clears the level and none is refused.
bool ClearsWhenDrawn(const LevelRecord& level, const std::vector<int>& dots) {
  OneLineBoard board(level);
  for (size_t i = 0; i < dots.size(); ++i) {
    const AddResult result = board.TryAdd(dots[i]);
    if (result != (i + 1 == dots.size() ? AddResult::Cleared : AddResult::Added)) return false;
  }
  return board.cleared();
}

TEST(OneLineSolver, FindsAStrokeOnlyWhereOneExists) {
  const struct {
    const char* name;
    std::vector<std::string> rows;
    StrokeVerdict verdict;
  } cases[] = {
      {"two-way and one-way paths", kSixDots, StrokeVerdict::Drawable},
      {"one path, one way", {"01", "00"}, StrokeVerdict::Drawable},
      {"a triangle with a tail", {"0110", "1011", "1100", "0100"}, StrokeVerdict::Drawable},
      {"a star of three: four odd dots", {"0111", "1000", "1000", "1000"}, StrokeVerdict::NotDrawable},
      {"two arrows into the middle", {"010", "000", "010"}, StrokeVerdict::NotDrawable},
      {"a cycle whose arrows all run one way", {"010", "001", "100"}, StrokeVerdict::Drawable},
      {"a triangle with two arrows out of one dot", {"011", "001", "000"}, StrokeVerdict::NotDrawable},
      {"no path", {"00", "00"}, StrokeVerdict::NotDrawable},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const LevelRecord level = Record(c.rows);
    const StrokeSolution solution = SolveStroke(level);
    EXPECT_EQ(solution.verdict, c.verdict);
    if (c.verdict == StrokeVerdict::Drawable) {
      EXPECT_TRUE(ClearsWhenDrawn(level, solution.dots));
    }
  }
}

TEST(OneLineSolver, ASmallBudgetLeavesTheVerdictOpen) {
  const StrokeSolution solution = SolveStroke(Record(kSixDots), 2);
  EXPECT_EQ(solution.verdict, StrokeVerdict::Undecided);
  EXPECT_TRUE(solution.dots.empty());
}

TEST(OneLineSolver, EveryShippedLevelCanBeDrawnInOneStroke) {
  int64_t mostNodes = 0;
  for (int number = 1; number <= 36; ++number) {
    SCOPED_TRACE("level " + std::to_string(number));
    const std::string file = "one_line/level_" + std::to_string(number) + ".json";
    const LevelRecord level = ReadLevelRecord(test_support::ShippedFile(file), file);
    const StrokeSolution solution = SolveStroke(level);
    ASSERT_EQ(solution.verdict, StrokeVerdict::Drawable);
    EXPECT_TRUE(ClearsWhenDrawn(level, solution.dots));
    mostNodes = std::max(mostNodes, solution.nodes);
  }
  RecordProperty("most_nodes", static_cast<int>(mostNodes));
}

}  // namespace
}  // namespace OneLine
