// The level list as read from its file: order, play by position, the rule past the last level,
// bad entries skipped and files with nothing to play refused, with what and where. The shipped
// list is read too.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "MiniGame/WaterSort/level_list.h"
#include "tests/support/shipped_file.h"

namespace WaterSort {
namespace {

// Builds level files as JSON text in memory, passes them to ReadLevelList and checks the list, the
// error or the skip reasons that come back. Entry writes one well-formed entry, and the tests join
// such entries with hand-written bad ones inside a "levels" array. Within a file that should load,
// the good entries carry different colour amounts, so colorAmount shows which entry landed at
// which position. The last test reads the shipped file instead and checks how its difficulty runs.
std::string Entry(int level, int colours, int bottles) {
  return "{\"level\": " + std::to_string(level) + ", \"colorAmount\": " + std::to_string(colours) +
         ", \"bottleAmount\": " + std::to_string(bottles) + "}";
}

TEST(WaterSortLevelList, SortsByLevelPlaysByPositionAndComesRoundPastTheLast) {
  std::string error;
  const auto list = ReadLevelList("{\"levels\": [" + Entry(2, 4, 6) + "," + Entry(0, 2, 4) + "," + Entry(1, 3, 5) + "]}", "t.json", error);
  ASSERT_TRUE(list) << error;
  ASSERT_EQ(list->Count(), 3);
  EXPECT_EQ(list->ForLevel(0).colorAmount, 2);
  EXPECT_EQ(list->ForLevel(2).colorAmount, 4);
  EXPECT_EQ(list->ForLevel(3).colorAmount, 2) << "level 3 of 3 plays the first again";
  // Position 7 wraps to 7 % 3 = 1, the entry numbered 1 after sorting. A negative position does
  // not wrap: -4 counted up by threes would be position 2, but the first entry is expected.
  EXPECT_EQ(list->ForLevel(7).level, 1);
  EXPECT_EQ(list->ForLevel(-4).level, 0);

  // Numbers 3, 1, 2: level 0 plays the entry numbered 1. Gaps, repeats and a first number other
  // than 0 are played by position; equal numbers keep the file's order.
  struct Case {
    const char* what;
    std::string text;
    std::vector<int> colours;  // colorAmount by position
  };
  // In the repeat case the entry numbered 0 moves to the front, giving 2, and the two numbered 1
  // stay as the file has them, 5 then 3. A sort that does not keep equal elements in order could
  // swap them.
  const Case cases[] = {
      {"3, 1, 2", "{\"levels\": [" + Entry(3, 4, 6) + "," + Entry(1, 2, 4) + "," + Entry(2, 3, 5) + "]}", {2, 3, 4}},
      {"gaps", "{\"levels\": [" + Entry(10, 4, 6) + "," + Entry(5, 2, 4) + "]}", {2, 4}},
      {"a repeat keeps file order", "{\"levels\": [" + Entry(1, 5, 7) + "," + Entry(0, 2, 4) + "," + Entry(1, 3, 5) + "]}", {2, 5, 3}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    std::vector<std::string> skipped;
    const auto read = ReadLevelList(c.text, "t.json", error, &skipped);
    ASSERT_TRUE(read) << error;
    // Odd numbering is no reason to drop an entry, so nothing may be reported as skipped here.
    EXPECT_TRUE(skipped.empty());
    std::vector<int> colours;
    for (int i = 0; i < read->Count(); ++i) colours.push_back(read->ForLevel(i).colorAmount);
    EXPECT_EQ(colours, c.colours);
  }
}

TEST(WaterSortLevelList, SkipsABadEntrySayingWhatAndWhereAndPlaysTheRest) {
  struct Case {
    const char* what;
    std::string entry;
    std::string says;
  };
  // Each entry breaks one rule and keeps the others: 17 colours come with 19 bottles, so only the
  // colour limit can refuse them. 9999999999 does not fit a 32-bit int, and 18446744073709551615
  // is the largest unsigned 64-bit value, which a careless cast to signed would turn into -1.
  const Case cases[] = {
      {"not an object", "7", "entry 1 is not an object"},
      {"a field missing", "{\"level\": 1, \"colorAmount\": 2}", "entry 1: \"bottleAmount\" missing"},
      {"a field not whole", "{\"level\": 1, \"colorAmount\": 2.5, \"bottleAmount\": 4}", "\"colorAmount\" missing or not"},
      {"too large for a level", "{\"level\": 9999999999, \"colorAmount\": 2, \"bottleAmount\": 4}", "\"level\" missing or not"},
      {"too large to be signed", "{\"level\": 18446744073709551615, \"colorAmount\": 2, \"bottleAmount\": 4}",
       "\"level\" missing or not"},
      {"no colour", Entry(1, 0, 4), "entry 1: colorAmount 0 is outside 1..16"},
      {"more colours than can be drawn", Entry(1, 17, 19), "entry 1: colorAmount 17"},
      {"no spare bottle", Entry(1, 3, 3), "bottleAmount 3 must be more than colorAmount"},
      {"more bottles than the screen holds", Entry(1, 3, 22), "at most 21"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    std::string error;
    std::vector<std::string> skipped;
    // The bad entry stands between two good ones, at index 1 counted from zero, which is why the
    // messages say "entry 1".
    const auto list = ReadLevelList("{\"levels\": [" + Entry(0, 2, 4) + "," + c.entry + "," + Entry(2, 3, 5) + "]}",
                                    "t.json", error, &skipped);
    ASSERT_TRUE(list) << error;
    ASSERT_EQ(list->Count(), 2);
    EXPECT_EQ(list->ForLevel(1).colorAmount, 3) << "the next good entry takes the bad one's place";
    ASSERT_EQ(skipped.size(), 1u);
    EXPECT_NE(skipped[0].find(c.says), std::string::npos) << skipped[0];
    // Searching backwards from position 0 can only match at the very start, so this demands that
    // the message begins with the file name.
    EXPECT_EQ(skipped[0].rfind("t.json", 0), 0u) << skipped[0];
    EXPECT_NE(skipped[0].find("skipped"), std::string::npos) << skipped[0];
  }
}

TEST(WaterSortLevelList, RefusesAFileWithNothingToPlay) {
  const struct {
    const char* what;
    std::string text;
    std::string says;
  } cases[] = {
      {"truncated", "{\"levels\": [" + Entry(0, 2, 4), "t.json: not readable JSON"},
      {"no list", "{\"level\": []}", "non-empty \"levels\""},
      {"empty list", "{\"levels\": []}", "non-empty \"levels\""},
      {"every entry bad", "{\"levels\": [" + Entry(0, 0, 4) + ", 3]}", "t.json: no level entry can be played"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    std::string error;
    EXPECT_FALSE(ReadLevelList(c.text, "t.json", error));
    EXPECT_NE(error.find(c.says), std::string::npos) << error;
  }
}

TEST(WaterSortLevelList, TheShippedListRisesInDifficulty) {
  const std::string text = test_support::ShippedFile("water_sort/levels.json");
  ASSERT_FALSE(text.empty());
  std::string error;
  const auto list = ReadLevelList(text, "levels.json", error);
  ASSERT_TRUE(list) << error;
  EXPECT_GE(list->Count(), 30);
  // Neighbours may be equal, but a later position may not have fewer colours than the one before
  // it.
  for (int i = 1; i < list->Count(); ++i)
    EXPECT_GE(list->ForLevel(i).colorAmount, list->ForLevel(i - 1).colorAmount) << "level " << i;
  EXPECT_EQ(list->ForLevel(list->Count() - 1).colorAmount, 16);
}

}  // namespace
}  // namespace WaterSort
