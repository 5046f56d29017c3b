/*
 * Checks how a draw is turned into a tier index by walking a row of weights, with scripted draws
 * for the edges and seeded ones for the overall shares.
 */
#include <gtest/gtest.h>

#include <array>
#include <vector>

#include "engine/core/random.h"
#include "home/dummy_tier_roll.h"

namespace {

// The draw is on the scale of the summed weights, and the expected result is a zero-based index.
struct TierCase {
  const char* what;
  std::vector<float> rates;
  float draw;
  int expected;
};

// An edge belongs to the weight it closes: with two halves, 0.5 gives 0 and 0.7 gives 1. Zero
// weights are passed over even when the draw is 0.
TEST(HomeRandomTier, ScriptedDrawsWalkTheWeights) {
  const TierCase cases[] = {
      {"draw on the first weight's edge", {0.5f, 0.5f}, 0.5f, 0},
      {"draw past the first weight", {0.5f, 0.5f}, 0.7f, 1},
      {"draw at the very start", {0.5f, 0.5f}, 0.0f, 0},
      {"zero weight first is never chosen", {0.0f, 1.0f}, 0.0f, 1},
      {"draw at the float total of awkward weights", {0.1f, 0.2f, 0.7f, 0.0f}, TotalRate({0.1f, 0.2f, 0.7f, 0.0f}), 2},
      // Float rounding leaves the walk short of the total: the last positive weight takes it.
      {"draw at the total past the walk's end", {0.685219526f, 0.524548173f, 0.204452246f, 0.0f},
       TotalRate({0.685219526f, 0.524548173f, 0.204452246f, 0.0f}), 2},
      {"trailing zero weights are skipped", {0.74f, 0.25f, 0.01f, 0.0f, 0.0f, 0.0f}, 1.0f, 2},
  };
  for (const TierCase& c : cases) {
    engine::Random random(7);
    random.ScriptFloats({c.draw});
    EXPECT_EQ(RollTier(c.rates, TotalRate(c.rates), random), c.expected) << c.what;
  }
}

TEST(HomeRandomTier, ARowWithoutPositiveWeightGivesTheFirstTierWithoutThrowing) {
  engine::Random random(7);
  EXPECT_EQ(RollTier({}, 0.0f, random), 0);
  EXPECT_EQ(RollTier({0.0f, 0.0f}, 0.0f, random), 0);
}

TEST(HomeRandomTier, SeededRollsFollowTheConfiguredWeights) {
  const std::vector<float> rates = {0.40f, 0.30f, 0.15f, 0.10f, 0.05f, 0.0f};
  const float total = TotalRate(rates);
  engine::Random random(12345);
  std::array<int, 6> counts{};
  constexpr int kRolls = 100000;
  // The at call throws on an index outside the six counters, so a bad roll fails the test.
  for (int i = 0; i < kRolls; ++i) ++counts.at(static_cast<size_t>(RollTier(rates, total, random)));
  // For the 0.40 weight the spread over 100000 rolls is about 0.0015, so 0.01 leaves ample room.
  for (size_t i = 0; i < rates.size(); ++i)
    EXPECT_NEAR(static_cast<double>(counts[i]) / kRolls, rates[i] / total, 0.01) << "tier " << i + 1;
  EXPECT_EQ(counts[5], 0);
}

}  // namespace
