/*
 * Checks how random gear attributes are rolled and how a gear's icon and name are found by tier. A
 * roll scales the base items by level and tier, multiplies each by its own random factor, then
 * merges in one attack pick and one defence pick. Scripted draws pin the order and the arithmetic;
 * a long seeded run then checks the bounds and the average.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/engine.h"
#include "foundation/data/game_config.h"
#include "foundation/data/gear.h"
#include "tests/foundation/foundation_test_support.h"

namespace {

using K = IAttribute;

class FoundationGearRoll : public ::testing::Test {
 protected:
  FoundationGearRoll() {
    gear.baseAttribute = Set({{K::ATK, 100}, {K::HP, 1000}});
    gear.attackAttribute = Set({{K::ATK, 5}, {K::CRIT_RATE, 0.01f}});
    gear.defenseAttribute = Set({{K::DEF, 2}, {K::EVADE, 0.01f}});
    gear.upgradeConfig.attributeIncrease = 0.1f;
    gear.tierConfig.attributeIncrease = 1.0f;
  }
  // The roll takes no engine argument, so this one must be alive while a test rolls. The fixed
  // seed makes the long run repeatable.
  engine::Engine engine{SeededConfig(20240501)};
  RandomGearConfig gear;
};

TEST_F(FoundationGearRoll, DrawsOneFactorPerItemThenTheAttackThenTheDefencePick) {
  // Level 2, tier 1: 100 x 1.1^2 = 121 before the random factor; the factors at both ends.
  engine.random().ScriptFloats({-0.1f, 0.11f});
  engine.random().ScriptInts({1, 0});  // CRIT_RATE, then DEF
  const Attribute low = gear.GetRandomBaseAttribute(2, 1);
  // The picks are added without level growth or random factor: CRIT_RATE stays 0.01 while ATK
  // becomes 121 x 0.9 = 108.9.
  EXPECT_TRUE(SetsNear(low, Set({{K::ATK, 121.0f * 0.9f}, {K::HP, 1210.0f * 1.11f}, {K::CRIT_RATE, 0.01f},
                                 {K::DEF, 2}})));
  EXPECT_NEAR(low.GetValue(K::ATK), 108.9f, 1e-3f);

  engine.random().ScriptFloats({0.11f, 0.0f});
  engine.random().ScriptInts({0, 1});  // ATK joins the base ATK; EVADE is appended
  const Attribute high = gear.GetRandomBaseAttribute(2, 1);
  EXPECT_NEAR(high.GetValue(K::ATK), 134.31f + 5.0f, 1e-3f);
  EXPECT_TRUE(SetsNear(high, Set({{K::ATK, 139.31f}, {K::HP, 1210.0f}, {K::EVADE, 0.01f}})));
}

TEST_F(FoundationGearRoll, TierMultipliesTheBasePartAndBothPicks) {
  engine.random().ScriptFloats({0.0f, 0.0f});
  engine.random().ScriptInts({0, 0});
  // Level 0 means no growth, 1.1^0 = 1, which leaves the tier's effect alone: 100 x 3, plus the
  // ATK pick 5 x 3.
  const Attribute tier3 = gear.GetRandomBaseAttribute(0, 3);
  EXPECT_TRUE(SetsNear(tier3, Set({{K::ATK, 300 + 15}, {K::HP, 3000}, {K::DEF, 6}})));

  gear.tierConfig.attributeIncrease = 0.5f;
  engine.random().ScriptFloats({0.0f, 0.0f});
  engine.random().ScriptInts({1, 1});
  // Base items scale by tier x attributeIncrease, 4 x 0.5 = 2, but the picks by the tier alone:
  // 0.01 x 4 = 0.04.
  EXPECT_TRUE(SetsNear(gear.GetRandomBaseAttribute(0, 4),
                       Set({{K::ATK, 200}, {K::HP, 2000}, {K::CRIT_RATE, 0.04f}, {K::EVADE, 0.04f}})));
}

TEST_F(FoundationGearRoll, ManySeededRollsStayInBoundsAndAverageTheMidFactor) {
  // The defence picks are not ATK or HP, and the attack pick that is ATK is subtracted, so each
  // base value over its nominal part is the random factor itself.
  gear.baseAttribute = Set({{K::ATK, 100}, {K::HP, 1000}, {K::DEF, 10}});
  gear.attackAttribute = Set({{K::CRIT_RATE, 0.01f}, {K::ATK, 5}});
  gear.defenseAttribute = Set({{K::EVADE, 0.01f}, {K::STUN_RESIST, 0.02f}});
  const int level = 3, tier = 2;
  // 1.1^3 x 2 = 2.662, the factor of a base item before its random part.
  const float growth = static_cast<float>(std::pow(1.1, level)) * 2.0f;
  const int calls = 100000;
  double factorSum = 0.0;
  int factorCount = 0;
  for (int i = 0; i < calls; ++i) {
    const Attribute roll = gear.GetRandomBaseAttribute(level, tier);
    // Three base items plus a defence pick that is not among them; a CRIT_RATE pick makes a fifth.
    ASSERT_GE(roll.data.size(), 4u);
    // No CRIT_RATE means the attack pick was ATK, which added 5 x tier 2 = 10.
    const float atkPick = roll.GetValue(K::CRIT_RATE) > 0.0f ? 0.0f : 10.0f;
    for (auto [kind, nominal, pick] : {std::tuple{K::ATK, 100.0f, atkPick}, std::tuple{K::HP, 1000.0f, 0.0f},
                                       std::tuple{K::DEF, 10.0f, 0.0f}}) {
      const float value = roll.GetValue(kind) - pick;
      const float factor = value / (nominal * growth);
      ASSERT_GE(factor, 0.9f - 1e-5f) << AttributeName(kind) << " call " << i;
      ASSERT_LE(factor, 1.11f + 1e-5f) << AttributeName(kind) << " call " << i;
      factorSum += factor;
      ++factorCount;
    }
    // Exactly one attack and one defence pick, at tier times their value.
    const float crit = roll.GetValue(K::CRIT_RATE);
    // Exact comparison works because doubling a float loses no precision.
    ASSERT_TRUE(crit == 0.0f || crit == 0.02f) << i;
    const float evade = roll.GetValue(K::EVADE), resist = roll.GetValue(K::STUN_RESIST);
    ASSERT_TRUE((evade == 0.02f && resist == 0.0f) || (evade == 0.0f && resist == 0.04f)) << i;
  }
  const double mean = factorSum / factorCount;
  // The middle of -0.1 and 0.11 is 0.005, hence 1.005. With 300000 factors the average strays far
  // less than the 0.2% allowed.
  EXPECT_NEAR(mean, 1.005, 1.005 * 0.002);
}

TEST(FoundationGearCatalogue, IconsAndNamesByTierWithTheEmptySlotAsFallback) {
  // The position in the list is the tier, and entry 0 stands for the empty slot.
  GearAsset ring(6, "Ring", {{"ring_empty", "Empty"}, {"ring_1", "Common Ring"}, {"ring_2", "Rare Ring"}});
  EXPECT_EQ(ring.ID(), 6);
  EXPECT_EQ(ring.GetIcon(0), "ring_empty");
  EXPECT_EQ(ring.GetName(2), "Rare Ring");
  EXPECT_EQ(ring.GetIcon(5), "ring_empty");  // a tier the catalogue lacks
  // With no entries there is no empty slot to fall back on, so the name is blank.
  EXPECT_EQ(GearAsset().GetName(1), "");
}

}  // namespace
