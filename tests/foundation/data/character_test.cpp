/*
 * Checks how a hero's attributes are built up and how opponents are generated to match a power. A
 * hero's set is the starting set plus level growth plus gear, with the percentage increases
 * applied last, and it needs SetConfig before it can be built. Opponents take another path: a
 * build, a target power and a set of weights go through one formula per kind, with one generator
 * for the arena and one for the campaign. Power is then read back from the finished set with the
 * weights.
 */
#include "foundation/data/user_character_data.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "engine/log/log.h"
#include "foundation/data/game_config.h"
#include "tests/foundation/foundation_test_support.h"

namespace {

using K = IAttribute;

// Level 1 hero that gains 10 ATK and 100 HP for each further level and carries a 10% ATK increase.
// The expected numbers in the tests derive from these values, so changing one here shifts them.
class FoundationHero : public ::testing::Test {
 protected:
  FoundationHero() {
    config.upgradeConfig.attribute = Set({{K::ATK, 10}, {K::HP, 100}});
    hero.level = 1;
    hero.viewAttribute = Set({{K::ATK, 100}, {K::HP, 1000}, {K::ATK_INCREASED, 0.1f}});
    hero.SetConfig(config, gearConfig);
    // Subscribed after the setup, so the counter holds just the notifications a test causes
    // itself.
    hero.OnValueChange.Subscribe([this] { ++changes; });
  }
  // The id doubles as the slot: a second piece with the same id replaces the first.
  static Gear MakeGear(int id, Attribute a) {
    Gear g;
    g.id = id;
    g.level = 1;
    g.tier = 1;
    g.itemAttribute = std::move(a);
    return g;
  }

  // Both configurations are declared before hero, so they are built before it and destroyed after
  // it.
  CharacterConfig config;
  RandomGearConfig gearConfig;
  UserCharacterData hero;
  int changes = 0;
};

TEST_F(FoundationHero, LevelOneWithoutGearIsTheStartingSetWithItsIncreases) {
  // Level 1 adds no growth, so ATK is 100 x 1.1 = 110. Reading this set leaves the base set at 100
  // and raises no notification.
  EXPECT_TRUE(SetsNear(hero.CurrentAttribute(), Set({{K::ATK, 110}, {K::HP, 1000}, {K::ATK_INCREASED, 0.1f}})));
  EXPECT_EQ(hero.BaseAttribute(), Set({{K::ATK, 100}, {K::HP, 1000}, {K::ATK_INCREASED, 0.1f}}));
  EXPECT_EQ(changes, 0);
}

TEST_F(FoundationHero, LevelGrowthAndGearAddUpBeforeTheIncreases) {
  hero.level = 3;
  // Two levels above the first: (100 + 2 x 10) x 1.1 = 132 ATK and 1000 + 2 x 100 = 1200 HP.
  EXPECT_TRUE(SetsNear(hero.CurrentAttribute(), Set({{K::ATK, 132}, {K::HP, 1200}, {K::ATK_INCREASED, 0.1f}})));

  hero.ChangeGear(MakeGear(2, Set({{K::ATK, 10}, {K::DEF, 5}})));
  EXPECT_EQ(changes, 1);
  // Gear joins before the increase, so its 10 ATK is raised too: (120 + 10) x 1.1 = 143.
  EXPECT_TRUE(SetsNear(hero.CurrentAttribute(),
                       Set({{K::ATK, 143}, {K::HP, 1200}, {K::ATK_INCREASED, 0.1f}, {K::DEF, 5}})));

  // The same slot again replaces the piece: its attributes leave with it.
  hero.ChangeGear(MakeGear(2, Set({{K::HP, 50}})));
  hero.ChangeGear(MakeGear(5, Set({{K::ATK_INCREASED, 0.4f}})));
  EXPECT_EQ(changes, 3);
  ASSERT_EQ(hero.gears.size(), 2u);
  EXPECT_EQ(hero.gears[0].id, 2);
  EXPECT_EQ(hero.gears[1].id, 5);
  // Increases from different sources add up instead of compounding: 0.1 + 0.4 = 0.5, so 120 x 1.5
  // = 180.
  EXPECT_TRUE(SetsNear(hero.CurrentAttribute(),
                       Set({{K::ATK, 180}, {K::HP, 1250}, {K::ATK_INCREASED, 0.5f}})));
  // The index is the position in the list, not the slot id, and one past the end gives null.
  EXPECT_EQ(hero.GetGearByIndex(1)->id, 5);
  EXPECT_EQ(hero.GetGearByIndex(2), nullptr);
  // This set includes level and gear but not the effect of the increases: ATK is 120 next to a
  // listed 0.5.
  EXPECT_TRUE(SetsNear(hero.ViewAttribute(), Set({{K::ATK, 120}, {K::HP, 1250}, {K::ATK_INCREASED, 0.5f}})));
}

TEST_F(FoundationHero, AnAscensionGivesTheNextLevelsSet) {
  hero.level = 4;
  hero.exp = 70;
  hero.ChangeGear(MakeGear(0, Set({{K::ATK, 7}})));
  // Taken before the upgrade, while the level is still 4. For level 5 it expects (100 + 4 x 10 +
  // 7) x 1.1 = 161.7 ATK.
  const Attribute next = hero.GetNextAttribute();
  // The window hands over the level part of the increase only.
  const Attribute increase = config.upgradeConfig.attribute;
  // Raises the level, clears the experience and notifies once; the other counted change is the
  // gear.
  hero.Upgrade(increase);
  EXPECT_EQ(hero.level, 5);
  EXPECT_EQ(hero.exp, 0);
  EXPECT_EQ(changes, 2);
  EXPECT_TRUE(SetsNear(hero.CurrentAttribute(), next));

  // Rebuilt from the saved fields at the next start: the same set.
  UserCharacterData reloaded;
  reloaded.level = hero.level;
  // The saved starting set must not contain level growth. The rebuild adds growth from the level,
  // so growth stored here as well would count twice.
  reloaded.viewAttribute = hero.viewAttribute;
  reloaded.gears = hero.gears;
  reloaded.SetConfig(config, gearConfig);
  EXPECT_TRUE(SetsNear(reloaded.CurrentAttribute(), hero.CurrentAttribute()));
}

TEST_F(FoundationHero, PowerUsesTheCurrentSet) {
  const Attribute factors = Set({{K::ATK, 2}, {K::HP, 0.5f}, {K::ATK_INCREASED, 100}});
  // 110.000002 x 2 + 1000 x 0.5 + 0.1 x 100, each product cut
  EXPECT_EQ(hero.CombatPowerWith(factors), 220 + 500 + 10);
  // Stores the given number as it is, without computing it from the attributes.
  hero.SetCombatPower(5);
  EXPECT_EQ(hero.combatPower, 5);
  // 110 x 1e12 is far beyond 32 bits.
  const Attribute huge = Set({{K::ATK, 1e12f}});
  EXPECT_EQ(hero.CombatPowerWith(huge), INT32_MAX);  // held at 32 bits
}

TEST_F(FoundationHero, BuildingWithoutConfigurationFailsLoudly) {
  UserCharacterData bare;
  bare.viewAttribute = Set({{K::ATK, 1}});
  // Has to exist before the failing call so that it can catch the message.
  engine::LogCapture log;
  EXPECT_THROW(bare.CurrentAttribute(), std::logic_error);
  EXPECT_TRUE(log.ContainsError("before SetConfig"));
}

TEST_F(FoundationHero, CopiesKeepTheDataButNotTheListeners) {
  UserCharacterData copy = hero;
  // The listener captured the fixture, so a copied subscription would count changes of the copy as
  // the hero's.
  copy.ChangeGear(MakeGear(1, Set({{K::ATK, 1}})));
  EXPECT_EQ(changes, 0);
  EXPECT_TRUE(hero.gears.empty());
}

// One build item (plus nothing else) and what each generator makes of it.
struct OpponentCase {
  const char* name;
  IAttribute kind;
  // v is the item's value in the build and F its weight in the factor set.
  float v, F;
  int P;
  // Expected values from SetAttributeWithFactor and from SetAttributeWithFactorPvE.
  float arena, campaign;
};

TEST(FoundationOpponent, EachKindFollowsItsFormula) {
  // Flat kinds follow value x power / weight, cut to whole: HP gives 0.3 x 10335 / 4 = 775.125, so
  // 775. Rates follow their own curves, whose limits can differ between the generators.
  const OpponentCase cases[] = {
      // Round(S(10) x 100) = 99.01 is capped at 5.
      {"ASPEED capped", K::ASPEED, 1, 1, 1000, 5.0f, 5.0f},
      // 1.2: the arena leaves (1, 1.5) alone, the campaign lifts it to 1.5; 0.79 is 1.5 in both.
      {"ASPEED 1.2", K::ASPEED, 0.0001f, 1, 1212, 1.2f, 1.5f},
      {"ASPEED 0.79", K::ASPEED, 0.0001f, 1, 800, 1.5f, 1.5f},
      {"CRIT_RATE", K::CRIT_RATE, 0.01f, 100, 50000, 0.45f, 0.45f},
      {"CRIT_DMG floor in the arena", K::CRIT_DMG, 0.001f, 10, 1000, 1.4f, 0.5f},
      {"EVADE high", K::EVADE, 1, 1, 1000000, 1.0f, 0.8f},  // 1.15: cut to 1, or capped at 0.8
      {"EVADE low", K::EVADE, 0.01f, 1, 1000, 0.0f, 0.23f},
      {"LIFE_STEEL", K::LIFE_STEAL, 1, 1, 1000000, 1.0f, 1.05f},
      {"DMG_INCREASED", K::DMG_INCREASED, 0.02f, 1000, 10335, 0.15f, 0.1f},
      {"DMG_REDUCTION", K::DMG_REDUCTION, 0.02f, 1000, 10335, 0.15f, 0.1f},
      {"CRIT_BLOCK", K::CRIT_BLOCK, 0.01f, 100, 50000, 0.13f, 0.13f},
      {"PEN_ARMOR", K::PEN_ARMOR, 0.01f, 1, 1000, 0.13f, 0.13f},
      {"STUN_CHANCE", K::STUN_CHANCE, 0.01f, 100, 50000, 0.18f, 0.18f},
      // v x (P / F) against v x P / F, each in single precision, then cut.
      {"ATK order of operations", K::ATK, 0.7f, 7, 80760, 8075.0f, 8076.0f},
      {"HP", K::HP, 0.3f, 4, 10335, 775.0f, 775.0f},
      {"ACCURACY cut to whole", K::ACCURACY, 0.001f, 3000, 100000, 0.0f, 0.0f},
  };
  for (const auto& c : cases) {
    const Attribute build = Set({{c.kind, c.v}});
    const Attribute factors = Set({{c.kind, c.F}});
    // No SetConfig here: generated sets come from the arguments, not from level and gear.
    UserCharacterData arena, campaign;
    arena.SetAttributeWithFactor(build, c.P, factors);
    campaign.SetAttributeWithFactorPvE(build, c.P, factors);
    // Compared exactly, because the cases depend on single precision rounding. MSPEED 10 is added
    // although the build lacks it.
    EXPECT_EQ(arena.CurrentAttribute(), Set({{c.kind, c.arena}, {K::MSPEED, 10}})) << c.name;
    EXPECT_EQ(campaign.CurrentAttribute(), Set({{c.kind, c.campaign}, {K::MSPEED, 10}})) << c.name;
  }
}

TEST(FoundationOpponent, MovementSpeedEndsAtTenOrTwentyAndNothingElseChanges) {
  const Attribute factors = Set({{K::MSPEED, 10}, {K::ATK, 1}});
  UserCharacterData withSpeed;
  withSpeed.combatPower = 77;
  withSpeed.SetAttributeWithFactor(Set({{K::MSPEED, 3}, {K::ATK, 1}}), 500, factors);
  // A build that lists MSPEED ends at 20, not at 3 x 500 / 10 = 150; the ATK next to it follows
  // the flat formula, 1 x 500 / 1.
  EXPECT_EQ(withSpeed.CurrentAttribute(), Set({{K::MSPEED, 20}, {K::ATK, 500}}));
  EXPECT_EQ(withSpeed.combatPower, 77);

  UserCharacterData empty;
  empty.SetAttributeWithFactorPvE(Attribute(), 500, factors);
  EXPECT_EQ(empty.CurrentAttribute(), Set({{K::MSPEED, 10}}));
}

TEST(FoundationOpponent, AKindWithoutWeightIsLoggedAndLeftAtZero) {
  engine::LogCapture log;
  UserCharacterData opponent;
  // HP is missing from the weights and ATK has weight 0; both count as unweighted, since the
  // formula divides by the weight. The items stay in the set with value 0.
  opponent.SetAttributeWithFactor(Set({{K::HP, 1}, {K::ATK, 1}}), 1000, Set({{K::ATK, 0}}));
  EXPECT_EQ(opponent.CurrentAttribute(), Set({{K::HP, 0}, {K::ATK, 0}, {K::MSPEED, 10}}));
  EXPECT_TRUE(log.ContainsError("no power weight for HP"));
  EXPECT_TRUE(log.ContainsError("no power weight for ATK"));
}

TEST(FoundationOpponent, GeneratedPowerLandsNearTheTarget) {
  // A build whose flat weights add up to 1: the power comes back within the cuts (each below
  // one weight) plus what the saturating kinds add.
  const Attribute factors = Set({{K::ATK, 40}, {K::HP, 4}, {K::DEF, 30}, {K::MSPEED, 10}, {K::CRIT_DMG, 1000}});
  const Attribute build = Set({{K::ATK, 0.45f}, {K::HP, 0.45f}, {K::DEF, 0.1f}, {K::CRIT_DMG, 20}});
  for (int target : {10335, 54321, 216528, 2400000}) {
    UserCharacterData arena, campaign;
    arena.SetAttributeWithFactor(build, target, factors);
    campaign.SetAttributeWithFactorPvE(build, target, factors);
    for (UserCharacterData* opponent : {&arena, &campaign}) {
      const Attribute& set = opponent->CurrentAttribute();
      const float crit = set.GetValue(K::CRIT_DMG);
      EXPECT_GE(crit, 1.4f);
      EXPECT_LE(crit, 1.5f);
      // MSPEED 10 at weight 10, and the crit product cut the same way GetPower cuts it.
      const int64_t extras = 10 * 10 + static_cast<int64_t>(crit * 1000);
      const int64_t power = set.GetPower(factors);
      EXPECT_LE(power, target + extras) << target;
      // For 10335, ATK is 0.45 x 10335 / 40 = 116.27, cut to 116, which gives 4640 power instead
      // of 4650.75. With HP at 4648 and DEF at 1020 the total loss is 27, within the 74 allowed;
      // the extra 1 leaves room for rounding.
      EXPECT_GE(power, target + extras - (40 + 4 + 30) - 1) << target;
    }
  }
}

}  // namespace
