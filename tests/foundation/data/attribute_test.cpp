/*
 * Pins the arithmetic and the wording of attribute sets, which are lists of kind and value pairs.
 * Merging, copying, scaling and OutPut change or build whole sets, and the results are compared
 * with literal expected sets; GetPower weighs a set against a second set of factors. The random
 * methods take no engine argument, so an Engine has to be alive in the test, and its random source
 * is scripted before each draw. The last two tests turn to single items: their growth and their
 * printed forms.
 */
#include "foundation/data/attribute.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>

#include "engine/core/engine.h"
#include "tests/foundation/foundation_test_support.h"

namespace {

using K = IAttribute;

TEST(FoundationAttribute, MergeAddsToTheFirstItemOfAKindAndAppendsNewKinds) {
  Attribute hero = Set({{K::ATK, 5}, {K::HP, 100}});
  hero.AddValue(Set({{K::ATK, 10}}));
  EXPECT_EQ(hero, Set({{K::ATK, 15}, {K::HP, 100}}));
  // No DEF item exists yet, so one is appended with the merged value as its start.
  hero.AddValue(Set({{K::DEF, 3}}));
  EXPECT_EQ(hero, Set({{K::ATK, 15}, {K::HP, 100}, {K::DEF, 3}}));

  // A kind listed twice: lookups and merges use the first.
  Attribute twice = Set({{K::ATK, 1}, {K::ATK, 7}});
  twice.AddValue(IAttributeItem(K::ATK, 2));
  EXPECT_EQ(twice.GetValue(K::ATK), 3.0f);
  // The second ATK item is neither merged into the first nor dropped: 1 + 2 = 3 lands in the
  // first, 7 stays.
  EXPECT_EQ(twice.data[1].value, 7.0f);
  // An absent kind reads as 0 here, so only GetAttribute's null tells it apart from a stored 0.
  EXPECT_EQ(twice.GetValue(K::EVADE), 0.0f);
  EXPECT_EQ(twice.GetAttribute(K::EVADE), nullptr);

  // Merging a set into itself doubles it.
  Attribute self = Set({{K::ATK, 2}, {K::HP, 3}});
  // The argument is the very object being changed, so the merge has to cope with reading and
  // writing the same items.
  self.AddValue(self);
  EXPECT_EQ(self, Set({{K::ATK, 4}, {K::HP, 6}}));

  // Assignment merge replaces existing values.
  Attribute assigned = Set({{K::ATK, 5}});
  assigned.SetValue(Set({{K::ATK, 9}, {K::DEF, 1}}));
  EXPECT_EQ(assigned, Set({{K::ATK, 9}, {K::DEF, 1}}));
}

TEST(FoundationAttribute, CopiesAreDeepAndScalingMultipliesEveryValue) {
  const Attribute base = Set({{K::ATK, 10}, {K::CRIT_RATE, 0.5f}});
  // Starts as a copy of base and merges the second set into it: 10 + 1 = 11, with HP appended.
  Attribute sum(base, Set({{K::ATK, 1}, {K::HP, 50}}));
  EXPECT_EQ(sum, Set({{K::ATK, 11}, {K::CRIT_RATE, 0.5f}, {K::HP, 50}}));
  EXPECT_EQ(base, Set({{K::ATK, 10}, {K::CRIT_RATE, 0.5f}}));

  EXPECT_EQ(Attribute(base, 3), Set({{K::ATK, 30}, {K::CRIT_RATE, 1.5f}}));
  EXPECT_EQ(Attribute(base, 0.5f), Set({{K::ATK, 5}, {K::CRIT_RATE, 0.25f}}));
  Attribute scaled = base;
  // On a set, a plain number is a multiplier: 10 x 2 = 20, not 10 + 2. On a single item the same
  // call adds a share of the value instead.
  scaled.AddValue(2.0f);
  EXPECT_EQ(scaled, Set({{K::ATK, 20}, {K::CRIT_RATE, 1.0f}}));

  Attribute cleared = base;
  cleared.Reset();
  EXPECT_TRUE(cleared.isBlank());
  cleared.Clone(base);
  EXPECT_EQ(cleared, base);
}

TEST(FoundationAttribute, OutPutAppliesTheIncreasesToTheirBaseKinds) {
  struct Case {
    const char* name;
    Attribute in;
    Attribute out;
  };
  const Case cases[] = {
      {"increase applied, kept", Set({{K::ATK, 100}, {K::ATK_INCREASED, 0.2f}}),
       Set({{K::ATK, 120}, {K::ATK_INCREASED, 0.2f}})},
      {"zero increase", Set({{K::ATK, 100}, {K::ATK_INCREASED, 0}}), Set({{K::ATK, 100}, {K::ATK_INCREASED, 0}})},
      {"all three", Set({{K::HP, 200}, {K::DEF, 10}, {K::HP_INCREASED, 0.5f}, {K::DEF_INCREASED, 1}}),
       Set({{K::HP, 300}, {K::DEF, 20}, {K::HP_INCREASED, 0.5f}, {K::DEF_INCREASED, 1}})},
      // The base kind missing: nothing to apply it to, and no crash.
      {"base missing", Set({{K::HP, 10}, {K::ATK_INCREASED, 0.3f}}), Set({{K::HP, 10}, {K::ATK_INCREASED, 0.3f}})},
  };
  for (const auto& c : cases) {
    Attribute set = c.in;
    // Works in place, hence the copy of the const case: 100 x (1 + 0.2) = 120. The increase stays
    // in the set, so a second call would raise 120 again.
    set.OutPut();
    EXPECT_TRUE(SetsNear(set, c.out)) << c.name;
  }
}

TEST(FoundationAttribute, PowerCutsEachProductBeforeSumming) {
  const Attribute factors = Set({{K::ATK, 1}, {K::HP, 2}});
  // 10.9 x 1 is cut to 10 and 3.5 x 2 gives 7, 17 in all.
  EXPECT_EQ(Set({{K::ATK, 10.9f}, {K::HP, 3.5f}}).GetPower(factors), 17);
  // A kind without a weight counts 0; negative products cut toward zero.
  EXPECT_EQ(Set({{K::ATK, 10.9f}, {K::EVADE, 0.5f}}).GetPower(factors), 10);
  EXPECT_EQ(Set({{K::ATK, -2.5f}}).GetPower(factors), -2);
  // Products beyond 64 bits saturate instead of wrapping.
  const Attribute huge = Set({{K::ATK, 3e38f}, {K::HP, 3e38f}});
  // Both products are about 9e76, so their sum has to stay at the limit as well.
  EXPECT_EQ(huge.GetPower(factors), std::numeric_limits<int64_t>::max());
}

TEST(FoundationAttribute, RandomPicksAndFactorsComeFromTheEngineSource) {
  engine::Engine engine;
  const Attribute set = Set({{K::ATK, 100}, {K::DEF, 50}, {K::HP, 10}});
  // The scripted integer is the index of the pick: 2 is the third item, HP.
  engine.random().ScriptInts({2});
  auto picked = set.GetRandom();
  ASSERT_TRUE(picked);
  EXPECT_EQ(*picked, IAttributeItem(K::HP, 10));
  EXPECT_FALSE(Attribute().GetRandom());

  // One factor per item, in list order; both ends of the range can come out.
  Attribute rolled = set;
  engine.random().ScriptFloats({-0.1f, 0.11f, 0.0f});
  // Each value is multiplied by 1 plus its own factor: 100 x 0.9, 50 x 1.11, 10 x 1.
  rolled.AddValueRandom(-0.1f, 0.11f);
  EXPECT_FLOAT_EQ(rolled.GetValue(K::ATK), 90.0f);
  EXPECT_FLOAT_EQ(rolled.GetValue(K::DEF), 55.5f);
  EXPECT_FLOAT_EQ(rolled.GetValue(K::HP), 10.0f);
}

TEST(FoundationAttribute, ItemGrowthHasAFloorPerKind) {
  IAttributeItem speed(K::ASPEED, 1.0f);
  speed.AddValue(0.005f);  // 0.005 < 0.01: the floor is added
  EXPECT_FLOAT_EQ(speed.value, 1.01f);
  IAttributeItem atk(K::ATK, 100.0f);
  atk.AddValue(0.005f);  // 0.5 < 1
  EXPECT_FLOAT_EQ(atk.value, 101.0f);
  // The share is taken of the grown value: 101 x 0.1 = 10.1, above the floor of 1.
  atk.AddValue(0.1f);
  EXPECT_FLOAT_EQ(atk.value, 111.1f);
}

TEST(FoundationAttribute, TextForms) {
  struct Case {
    IAttribute kind;
    float value;
    bool text;  // GetText, else GetNumber
    bool isInt;
    std::string expected;
  };
  // Without isInt, GetText cuts a percentage (0.127 gives 12%) while GetNumber rounds it (13%).
  // With isInt the value is cut without the step to hundredths, so 1.7 prints as 1%. Whole kinds
  // are rounded, or cut with isInt; the two speeds keep two decimals either way. Labels are
  // compared letter for letter.
  const Case cases[] = {
      {K::CRIT_RATE, 0.256f, true, false, "CRIT RATE: 25%"},
      {K::CRIT_RATE, 0.29f, true, false, "CRIT RATE: 29%"},  // single precision: 29, not 28
      {K::ATK, 99.9f, true, true, "ATK: 99"},
      {K::ATK, 99.9f, true, false, "ATK: 100"},
      {K::ATK, 2.5f, true, false, "ATK: 3"},  // halves away from zero
      {K::DEF, 7.0f, true, false, "DEF: 7"},
      {K::HP, 1234.9f, true, true, "HP: 1234"},
      {K::EVADE, 0.127f, true, false, "EVADE: 12%"},
      {K::EVADE, 0.127f, false, false, "13%"},
      {K::ASPEED, 1.234f, true, false, "A.SPEED: 1.23"},
      {K::MSPEED, 10.0f, true, true, "MOVEMENT SPEED: 10.00"},
      {K::CRIT_BLOCK, 0.1f, true, false, "Crit BLCCK: 10%"},
      {K::PEN_ARMOR, 0.15f, true, false, "PENERTATION: 15%"},
      {K::DMG_REDUCTION, 0.05f, true, false, "DMG REDCUTION: 5%"},
      {K::LIFE_STEAL, 0.3f, true, false, "LIFE STEAL: 30%"},
      {K::CRIT_DMG, 1.5f, true, true, "CRIT DMG: 1%"},
      {K::STUN_RESIST, 0.2f, true, false, "STUN RESIST: 20%"},
      {K::NONE, 1.0f, true, false, "Unknown Attribute"},
      {K::HP, 1234.5f, false, false, "1235"},
      {K::HP, 1234.9f, false, true, "1234"},
      {K::ASPEED, 0.125f, false, false, "0.13"},
      {K::MSPEED, 12.0f, false, true, "12.00"},
      {K::EVADE, 1.7f, false, true, "1%"},
      {K::CRIT_DMG, 1.5f, false, false, "150%"},
      {K::NONE, 1.0f, false, false, "Unknown Attribute"},
  };
  for (const auto& c : cases) {
    IAttributeItem item(c.kind, c.value);
    EXPECT_EQ(c.text ? item.GetText(c.isInt) : item.GetNumber(c.isInt), c.expected)
        << AttributeName(c.kind) << " " << c.value << (c.text ? " text" : " number") << (c.isInt ? " int" : "");
  }
  EXPECT_STREQ(IAttributeItem(K::NONE, 0).GetTitle(), "Unknown Attribute");
  EXPECT_STREQ(IAttributeItem(K::PEN_ARMOR, 0).GetTitle(), "PENERTATION");
  // The title is a separate wording from the label GetText prints, which is A.SPEED for this kind.
  EXPECT_STREQ(IAttributeItem(K::ASPEED, 0).GetTitle(), "ATKSPD");
  // A number outside the named kinds must end in the same fallback text as NONE.
  EXPECT_STREQ(IAttributeItem(static_cast<IAttribute>(42), 0).GetTitle(), "Unknown Attribute");
}

}  // namespace
