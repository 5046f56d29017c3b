// The level list as read from its file: order, the rule past the last level, and every kind of
// bad file refused with what and where. The shipped list is read too.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

#include "MiniGame/WaterSort/level_list.h"

namespace WaterSort {
namespace {

std::string Entry(int level, int colours, int bottles) {
  return "{\"level\": " + std::to_string(level) + ", \"colorAmount\": " + std::to_string(colours) +
         ", \"bottleAmount\": " + std::to_string(bottles) + "}";
}

TEST(WaterSortLevelList, SortsByLevelAndComesRoundPastTheLast) {
  std::string error;
  const auto list = ReadLevelList("{\"levels\": [" + Entry(2, 4, 6) + "," + Entry(0, 2, 4) + "," + Entry(1, 3, 5) + "]}", "t.json", error);
  ASSERT_TRUE(list) << error;
  ASSERT_EQ(list->Count(), 3);
  EXPECT_EQ(list->ForLevel(0).colorAmount, 2);
  EXPECT_EQ(list->ForLevel(2).colorAmount, 4);
  EXPECT_EQ(list->ForLevel(3).colorAmount, 2) << "level 3 of 3 plays the first again";
  EXPECT_EQ(list->ForLevel(7).level, 1);
  EXPECT_EQ(list->ForLevel(-4).level, 0);
}

TEST(WaterSortLevelList, RefusesABadFileSayingWhatAndWhere) {
  struct Case {
    const char* what;
    std::string text;
    std::string says;
  };
  const Case cases[] = {
      {"truncated", "{\"levels\": [" + Entry(0, 2, 4), "t.json: not readable JSON"},
      {"no list", "{\"level\": []}", "non-empty \"levels\""},
      {"empty list", "{\"levels\": []}", "non-empty \"levels\""},
      {"a field missing", "{\"levels\": [{\"level\": 0, \"colorAmount\": 2}]}", "entry 0: \"bottleAmount\" missing"},
      {"a field not whole", "{\"levels\": [{\"level\": 0, \"colorAmount\": 2.5, \"bottleAmount\": 4}]}", "\"colorAmount\" missing or not"},
      {"too large for a level", "{\"levels\": [{\"level\": 9999999999, \"colorAmount\": 2, \"bottleAmount\": 4}]}", "\"level\" missing or not"},
      {"no colour", "{\"levels\": [" + Entry(0, 0, 4) + "]}", "entry 0: colorAmount 0 is outside 1..16"},
      {"more colours than can be drawn", "{\"levels\": [" + Entry(0, 2, 4) + "," + Entry(1, 17, 19) + "]}", "entry 1: colorAmount 17"},
      {"no spare bottle", "{\"levels\": [" + Entry(0, 3, 3) + "]}", "bottleAmount 3 must be more than colorAmount"},
      {"more bottles than the screen holds", "{\"levels\": [" + Entry(0, 3, 22) + "]}", "at most 21"},
      {"a gap", "{\"levels\": [" + Entry(3, 2, 4) + "," + Entry(1, 2, 4) + "," + Entry(2, 2, 4) + "]}", "found 1 where 0 belongs"},
      {"a repeat", "{\"levels\": [" + Entry(0, 2, 4) + "," + Entry(0, 2, 4) + "]}", "found 0 where 1 belongs"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    std::string error;
    EXPECT_FALSE(ReadLevelList(c.text, "t.json", error));
    EXPECT_NE(error.find(c.says), std::string::npos) << error;
    EXPECT_EQ(error.rfind("t.json", 0), 0u) << error;
  }
}

TEST(WaterSortLevelList, TheShippedListRisesInDifficulty) {
  std::ifstream file(std::string(HT_SOURCE_DIR) + "/data/water_sort/levels.json");
  ASSERT_TRUE(file);
  std::stringstream text;
  text << file.rdbuf();
  std::string error;
  const auto list = ReadLevelList(text.str(), "levels.json", error);
  ASSERT_TRUE(list) << error;
  EXPECT_GE(list->Count(), 30);
  for (int i = 1; i < list->Count(); ++i)
    EXPECT_GE(list->ForLevel(i).colorAmount, list->ForLevel(i - 1).colorAmount) << "level " << i;
  EXPECT_EQ(list->ForLevel(list->Count() - 1).colorAmount, 16);
}

}  // namespace
}  // namespace WaterSort
