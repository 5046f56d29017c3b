/*
 * Checks the arena rules as plain functions: the window of ranks a player's challengers come from,
 * the draw of distinct values from a range, and the power that goes with a rank.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <vector>

#include "engine/core/random.h"
#include "home/pvp_rules.h"

namespace {

TEST(ArenaDraw, TheRankWindowOfEachRank) {
  struct Case {
    int rank, lo, hi;
  } cases[] = {{1, 1, -1}, {13, 1, 9}, {14, 1, 10}, {50, 1, 39}, {100, 1, 79},
               {101, 95, 100}, {181, 171, 180}, {500, 475, 499}, {100000, 95000, 99999}};
  for (const Case& c : cases) {
    const RankWindow w = ChallengerRankWindow(c.rank);
    EXPECT_EQ(w.lo, c.lo) << c.rank;
    EXPECT_EQ(w.hi, c.hi) << c.rank;
  }
  // Size counts both ends, so 1 to 10 is 10. For 1 to -1 that sum would be -1, and it must come
  // out as 0.
  EXPECT_EQ(ChallengerRankWindow(1).Size(), 0) << "nobody ranks better than the first";
  EXPECT_EQ(ChallengerRankWindow(0).Size(), 0);
  EXPECT_EQ(ChallengerRankWindow(14).Size(), 10);
}

TEST(ArenaDraw, DrawsDistinctValuesInsideTheWindowAndEndsForSmallOnes) {
  engine::Random random(7);
  // Each entry is low end, high end, number asked for and number expected. Asking 10 of 1 to 9
  // must stop at 9 instead of searching on for a tenth.
  for (auto [lo, hi, count, expected] : std::vector<std::tuple<int, int, int, size_t>>{
           {1, 39, 10, 10}, {95000, 99999, 10, 10}, {1, 9, 10, 9}, {1, -1, 10, 0}, {0, 2, 4, 3}, {0, 5, 4, 4}}) {
    for (int round = 0; round < 20; ++round) {
      const std::vector<int32_t> drawn = DrawDistinct(random, lo, hi, count);
      ASSERT_EQ(drawn.size(), expected) << lo << ".." << hi;
      EXPECT_EQ(std::set<int32_t>(drawn.begin(), drawn.end()).size(), drawn.size()) << "no repeat";
      for (int32_t v : drawn) EXPECT_TRUE(v >= lo && v <= hi) << v;
    }
  }
  // Every rank of a window can come out.
  std::set<int32_t> seen;
  // A given rank is left out of one round with a chance of 29/39, so missing all 200 is
  // practically impossible.
  for (int round = 0; round < 200; ++round)
    for (int32_t v : DrawDistinct(random, 1, 39, 10)) seen.insert(v);
  EXPECT_EQ(seen.size(), 39u);
}

TEST(ArenaDraw, GeneratedPowers) {
  // The values fit a base divided by the square root of the rank, fraction dropped: 24000000 /
  // sqrt(2) is 16970562.7, giving 16970562.
  EXPECT_EQ(TopPlayerPower(1), 24000000);
  EXPECT_EQ(TopPlayerPower(2), 16970562);
  EXPECT_EQ(TopPlayerPower(3), 13856406);
  EXPECT_EQ(ChallengerPower(37), 394557);
  EXPECT_EQ(ChallengerPower(500), 107331);
}

}  // namespace
