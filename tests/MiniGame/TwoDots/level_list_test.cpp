// TwoDots' level list as read from its file: the rule past the last level, every kind of bad file
// refused with what and where, and the shipped list read whole.
#include <gtest/gtest.h>

#include <fstream>
#include <set>
#include <sstream>
#include <string>

#include "MiniGame/TwoDots/level_list.h"
#include "tests/support/shipped_file.h"

namespace TwoDots {
namespace {

// Level lists are built as JSON text from one small valid level, handed to ReadLevelList, and
// judged by the list or the error that comes back. Level supplies the valid entry or a wholly
// different set of fields, Replace changes or drops one field, and List wraps the entry as a file.
// Starting from a valid level ties each refusal to the single defect put in. The last test reads
// the shipped file instead and compares neighbouring levels.
std::string Level(const std::string& override = "") {
  std::string fields = R"("level": 1, "rows": 4, "columns": 4, "spawnableDotTypes": [0, 2], "numberOfMoves": 9,
      "dotTypeRequirements": [{"dotType": 0, "quantity": 5}], "blockedCells": [[1, 1]], "maxGridHeight": 0.6,
      "maxGridWidth": 0.8)";
  return "{" + (override.empty() ? fields : override) + "}";
}

// Works on the text, not on parsed JSON, so a value of the wrong type or size can be put in as it
// is. The field must exist in the default level, because the result of the search is not checked.
std::string Replace(std::string field, const std::string& with) {
  // The default level with one field's value replaced ("" drops the field).
  std::string text = Level();
  const size_t at = text.find("\"" + field + "\"");
  // Skips the name, its two quotes and the colon, so that the scan starts at the value.
  size_t end = at + field.size() + 3;
  // Depth keeps commas inside a value from ending it: in [[1, 1]] the comma is met at depth 2 and
  // passed over, and the one after the outer bracket ends the field.
  int depth = 0;
  for (; end < text.size(); ++end) {
    const char ch = text[end];
    if (ch == '[' || ch == '{') ++depth;
    if (ch == ']' || ch == '}') {
      // A closing bracket at depth 0 belongs to the level itself. This is how the last field,
      // maxGridWidth, ends, having no comma after it.
      if (depth == 0) break;
      --depth;
    }
    if (ch == ',' && depth == 0) break;
  }
  if (with.empty()) {
    // The comma goes with the dropped field; otherwise removing "rows" would leave two commas in a
    // row, and the case would fail as unreadable JSON instead of as a missing field.
    const size_t stop = text[end] == ',' ? end + 1 : end;
    return text.substr(0, at) + text.substr(stop);
  }
  return text.substr(0, at) + "\"" + field + "\": " + with + text.substr(end);
}

std::string List(const std::string& level) { return "{\"levels\": [" + level + "]}"; }

TEST(TwoDotsLevelList, ReadsALevelAndComesRoundPastTheLast) {
  std::string error;
  const auto list = ReadLevelList("{\"levels\": [" + Level() + "," + Replace("level", "2") + "]}", "t.json", error);
  ASSERT_TRUE(list) << error;
  ASSERT_EQ(list->Count(), 2);
  const LevelData& first = list->levels[0];
  EXPECT_EQ(first.rows, 4);
  EXPECT_EQ(first.spawnableDotTypes, (std::vector<DotType>{DotType::Red, DotType::Blue}));
  ASSERT_EQ(first.dotTypeRequirements.size(), 1u);
  EXPECT_EQ(first.dotTypeRequirements[0].quantity, 5);
  EXPECT_EQ(first.blockedCells, (std::vector<Cell>{{1, 1}}));
  EXPECT_FLOAT_EQ(first.maxGridWidth, 0.8f);
  // ForLevel takes an index from 0, while the level number counts from 1. With two entries, index
  // 7 wraps to 1 and gives level 2. Index -3 gives the first level, where wrapping would have
  // given the second.
  EXPECT_EQ(list->ForLevel(1).level, 2);
  EXPECT_EQ(list->ForLevel(2).level, 1) << "past the last, round again";
  EXPECT_EQ(list->ForLevel(7).level, 2);
  EXPECT_EQ(list->ForLevel(-3).level, 1);
}

TEST(TwoDotsLevelList, RefusesABadFileSayingWhatAndWhere) {
  struct Case {
    const char* what;
    std::string text;
    std::string says;
  };
  // The last two cases guard different rules. Blocking eight cells like a chessboard leaves eight
  // open cells for two colours, enough by count, but none adjacent. In the one-by-two grid the
  // cells do touch, yet each could get its own colour; a third cell would force a repeat, so equal
  // counts are refused too.
  const Case cases[] = {
      {"truncated", List(Level()).substr(0, 60), "t.json: not readable JSON"},
      {"no list", "{\"level\": []}", "non-empty \"levels\""},
      {"empty list", "{\"levels\": []}", "non-empty \"levels\""},
      {"not an object", "{\"levels\": [3]}", "level entry 0: not an object"},
      {"rows missing", List(Replace("rows", "")), "level entry 0: \"rows\" missing"},
      {"too many columns", List(Replace("columns", "11")), "\"columns\" missing or not a whole number in 1..10"},
      {"a fractional count", List(Replace("numberOfMoves", "2.5")), "\"numberOfMoves\""},
      {"no moves", List(Replace("numberOfMoves", "0")), "\"numberOfMoves\""},
      {"a huge level number", List(Replace("level", "99999999999")), "\"level\""},
      {"a width of nothing", List(Replace("maxGridWidth", "0")), "\"maxGridWidth\""},
      {"a width past the screen", List(Replace("maxGridWidth", "1.5")), "\"maxGridWidth\""},
      {"no colours", List(Replace("spawnableDotTypes", "[]")), "\"spawnableDotTypes\" must list"},
      {"a colour outside the table", List(Replace("spawnableDotTypes", "[0, 21]")), "spawnableDotTypes entry 1 is not a colour"},
      {"a colour as text", List(Replace("spawnableDotTypes", "[\"Red\"]")), "entry 0 is not a colour"},
      {"a quota the pool cannot produce", List(Replace("dotTypeRequirements", R"([{"dotType": 1, "quantity": 3}])")),
       "asks for colour 1, which spawnableDotTypes never draws"},
      {"a colour's quota twice",
       List(Replace("dotTypeRequirements", R"([{"dotType": 0, "quantity": 3}, {"dotType": 0, "quantity": 4}])")),
       "dotTypeRequirements entry 1 repeats colour 0"},
      {"a quota of nothing", List(Replace("dotTypeRequirements", R"([{"dotType": 0, "quantity": 0}])")), "quantity"},
      {"a quota without its colour", List(Replace("dotTypeRequirements", R"([{"quantity": 3}])")), "needs \"dotType\""},
      {"a blocked cell outside the grid", List(Replace("blockedCells", "[[4, 0]]")), "blockedCells entry 0"},
      {"a blocked cell as one number", List(Replace("blockedCells", "[[1]]")), "blockedCells entry 0"},
      {"a blocked cell twice", List(Replace("blockedCells", "[[1, 1], [1, 1]]")), "blockedCells entry 1 repeats"},
      {"no two open cells touch", List(Replace("blockedCells", "[[0, 1], [1, 0], [1, 2], [2, 1], [0, 3], [2, 3], [3, 0], [3, 2]]")),
       "no two open cells touch"},
      {"fewer open cells than colours could leave no pair",
       List(Level(R"("level": 1, "rows": 1, "columns": 2, "spawnableDotTypes": [0, 2], "numberOfMoves": 9,
           "dotTypeRequirements": [], "blockedCells": [], "maxGridHeight": 0.6, "maxGridWidth": 0.8)")),
       "2 open cells for 2 colours"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    std::string error;
    EXPECT_FALSE(ReadLevelList(c.text, "t.json", error));
    // Only a part of the message is compared, enough to tell which rule refused the text.
    EXPECT_NE(error.find(c.says), std::string::npos) << error;
    // Searching backwards from position 0 can match only at the very start, so the error must
    // begin with the file's name.
    EXPECT_EQ(error.rfind("t.json", 0), 0u) << error;
  }
}

TEST(TwoDotsLevelList, TheShippedListReadsAndRisesInDifficulty) {
  const std::string text = test_support::ShippedFile("two_dots/levels.json");
  ASSERT_FALSE(text.empty());
  std::string error;
  const auto list = ReadLevelList(text, "levels.json", error);
  ASSERT_TRUE(list) << error;
  // Stops the test on a short list before levels[0] is read.
  ASSERT_GE(list->Count(), 30);
  EXPECT_GE(list->levels[0].dotTypeRequirements.size(), 2u) << "the first level already asks for two colours";
  for (int i = 1; i < list->Count(); ++i) {
    const LevelData& before = list->levels[static_cast<size_t>(i - 1)];
    const LevelData& level = list->levels[static_cast<size_t>(i)];
    SCOPED_TRACE("level " + std::to_string(i));
    EXPECT_EQ(level.level, i + 1) << "the number shown counts from 1";
    // Areas are compared, not sides: going from 4x6 to 5x5 passes, with 24 cells and then 25.
    EXPECT_GE(level.rows * level.columns, before.rows * before.columns) << "the grid never shrinks";
    // The sets make a colour listed twice count once. Their sizes are compared, not which colours
    // they hold.
    EXPECT_GE(std::set<DotType>(level.spawnableDotTypes.begin(), level.spawnableDotTypes.end()).size(),
              std::set<DotType>(before.spawnableDotTypes.begin(), before.spawnableDotTypes.end()).size())
        << "colours never leave";
  }
}

}  // namespace
}  // namespace TwoDots
