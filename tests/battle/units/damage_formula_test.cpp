/*
 * Checks how a hit turns attributes into lost health, from the attacker's values to the number on
 * screen. Attributes build a Hit, the unit's TakeHit rolls it against the defender, and the health
 * controller applies the result, fills the bar and reports stun and death. Scripted random values
 * take the place of chance, so they have to be queued before the hit that draws them. Some tests
 * call the health controller directly, which skips both the rolls and the unit's hit counter.
 */
#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "battle/units/hit.h"
#include "tests/battle/units/combat_unit_fixture.h"

namespace {

using battle_test::Stats;
using A = IAttribute;

class DamageFormulaTest : public ::testing::Test, protected battle_test::CombatUnitFixture {
 protected:
  // Only the rolls are scripted. Draws made once the list is used up, such as those that scatter
  // the damage number, are left to chance.
  void Draws(std::vector<float> values) { driver.engine().random().ScriptFloats(std::move(values)); }
};

TEST_F(DamageFormulaTest, OutgoingHitSplitsTheAttackAndAddsTheIncrease) {
  struct Case {
    float atk, increase;
    int multiAttack;
    float dmg;
  };
  // The damage is ATK * (1 + increase) / shots, with a shot count below 1 taken as 1: 100 * 1.5 /
  // 2 = 75, while 0 and -2 shots both leave 100.
  const Case cases[] = {{100, 0, 3, 100.0f / 3.0f}, {100, 0, 1, 100}, {100, 0, 0, 100},
                        {100, 0, -2, 100},          {100, 0.5f, 2, 75}};
  for (const Case& c : cases) {
    Attribute stats = Stats({{A::ATK, c.atk}, {A::DMG_INCREASED, c.increase}, {A::CRIT_RATE, 0.2f},
                             {A::CRIT_DMG, 1.5f}, {A::ACCURACY, 0.1f}, {A::STUN_CHANCE, 0.3f},
                             {A::PEN_ARMOR, 0.4f}});
    Hit hit(stats, c.multiAttack);
    EXPECT_FLOAT_EQ(hit.dmg, c.dmg) << c.multiAttack;
    EXPECT_FLOAT_EQ(hit.critChange, 0.2f);
    EXPECT_FLOAT_EQ(hit.critDamage, 1.5f);
    // Accuracy starts from 1 and the attribute is added on top, so it may pass 1 and offset some
    // evasion.
    EXPECT_FLOAT_EQ(hit.accuracy, 1.1f);
    EXPECT_FLOAT_EQ(hit.stunChance, 0.3f);
    EXPECT_FLOAT_EQ(hit.penArmor, 0.4f);
  }
  Hit wall(Stats({{A::ATK, 10}}), 1);
  wall.hitBound = true;
  EXPECT_FALSE(wall.Clone().hitBound) << "a fresh shot is never a wall shot";
  EXPECT_EQ(wall.Clone().dmg, 10.0f);
}

// Each row: the shot, the defender, the three draws (accuracy, critical, stun), and what follows.
TEST_F(DamageFormulaTest, TableOfHitsAgainstTheDefencesWithScriptedDraws) {
  struct Case {
    const char* what;
    Hit hit;
    Attribute defender;
    // A row that fails the accuracy roll lists one value, since the critical and stun rolls do not
    // matter after a miss.
    std::vector<float> draws;
    // The reported damage and the health are truncated separately: 26.67 damage is reported as 26,
    // but 1000 - 26.67 = 973.33 leaves 973, not 974.
    int dealt;
    int hpAfter;
    bool stunned;
    const char* number;
  };
  auto shot = [](float dmg, float crit, float critDmg, float acc, float stun, float pen) {
    Hit h;
    h.dmg = dmg;
    h.critChange = crit;
    h.critDamage = critDmg;
    h.accuracy = acc;
    h.stunChance = stun;
    h.penArmor = pen;
    return h;
  };
  const Attribute plain = Stats({{A::HP, 1000}});
  // A roll succeeds when the draw is at or below the chance, so a critical chance of 0.3 passes on
  // 0.3; a block of 0.2 lowers it to 0.1 and the same draw fails. Defence scales damage by 100 /
  // (100 + DEF), and penetration first removes its share of DEF: with DEF 100 and penetration 0.5,
  // 40 * 100 / 150 = 26.67.
  const Case cases[] = {
      {"plain hit", shot(40, 0, 2, 1, 0, 0), plain, {1.0f, 0.5f, 0.5f}, 40, 960, false, "-40"},
      {"miss: draw above accuracy", shot(40, 0, 2, 0.5f, 0, 0), plain, {0.51f}, 0, 1000, false, "miss"},
      {"accuracy - evasion below 0.01 always misses", shot(40, 0, 2, 1, 0, 0),
       Stats({{A::HP, 1000}, {A::EVADE, 0.995f}}), {0.01f}, 0, 1000, false, "miss"},
      {"evasion takes from accuracy", shot(40, 0, 2, 1, 0, 0), Stats({{A::HP, 1000}, {A::EVADE, 0.3f}}),
       {0.71f}, 0, 1000, false, "miss"},
      {"critical", shot(40, 0.3f, 2.5f, 1, 0, 0), plain, {0.2f, 0.3f, 1.0f}, 100, 900, false, "-100"},
      {"critical blocked", shot(40, 0.3f, 2.5f, 1, 0, 0), Stats({{A::HP, 1000}, {A::CRIT_BLOCK, 0.2f}}),
       {0.2f, 0.3f, 1.0f}, 40, 960, false, "-40"},
      {"DEF 100, no penetration: half", shot(40, 0, 2, 1, 0, 0), Stats({{A::HP, 1000}, {A::DEF, 100}}),
       {0.5f, 1.0f, 1.0f}, 20, 980, false, "-20"},
      {"DEF 100, penetration 0.5", shot(40, 0, 2, 1, 0, 0.5f), Stats({{A::HP, 1000}, {A::DEF, 100}}),
       {0.5f, 1.0f, 1.0f}, 26, 973, false, "-26"},
      {"penetration 1 ignores DEF", shot(40, 0, 2, 1, 0, 1), Stats({{A::HP, 1000}, {A::DEF, 100}}),
       {0.5f, 1.0f, 1.0f}, 40, 960, false, "-40"},
      {"penetration above 1 never heals", shot(40, 0, 2, 1, 0, 3), Stats({{A::HP, 1000}, {A::DEF, 100}}),
       {0.5f, 1.0f, 1.0f}, 40, 960, false, "-40"},
      {"negative DEF of -100 does not divide by zero", shot(40, 0, 2, 1, 0, 0),
       Stats({{A::HP, 1000}, {A::DEF, -100}}), {0.5f, 1.0f, 1.0f}, 40, 960, false, "-40"},
      {"damage reduction", shot(40, 0, 2, 1, 0, 0), Stats({{A::HP, 1000}, {A::DMG_REDUCTION, 0.25f}}),
       {0.5f, 1.0f, 1.0f}, 30, 970, false, "-30"},
      {"reduction above 1 is no heal", shot(40, 0, 2, 1, 0, 0),
       Stats({{A::HP, 1000}, {A::DMG_REDUCTION, 1.5f}}), {0.5f, 1.0f, 1.0f}, 0, 1000, false, "miss"},
      {"fraction truncated, shows miss, still a hit", shot(0.9f, 0, 2, 1, 0, 0), plain,
       {0.5f, 1.0f, 1.0f}, 0, 999, false, "miss"},
      {"stun", shot(10, 0, 2, 1, 0.4f, 0), plain, {0.5f, 1.0f, 0.4f}, 10, 990, true, "-10"},
      {"stun resisted", shot(10, 0, 2, 1, 0.4f, 0), Stats({{A::HP, 1000}, {A::STUN_RESIST, 0.2f}}),
       {0.5f, 1.0f, 0.3f}, 10, 990, false, "-10"},
  };
  int n = 0;
  for (const Case& c : cases) {
    CharacterController& unit = Unit("Defender" + std::to_string(n++), c.defender);
    int stuns = 0;
    // The handler keeps a reference to this pass's counter, so the unit is destroyed before the
    // pass ends.
    unit.healthController->OnStun.Subscribe([&] { ++stuns; });
    Draws(c.draws);
    const float dealt = unit.TakeHit(c.hit);
    EXPECT_FALSE(driver.engine().random().HasScripted()) << c.what << ": every scripted draw used";
    EXPECT_EQ(dealt, static_cast<float>(c.dealt)) << c.what;
    EXPECT_EQ(unit.healthController->currentHP, c.hpAfter) << c.what;
    EXPECT_EQ(stuns, c.stunned ? 1 : 0) << c.what;
    // Each row has a unit of its own, so the counter starts from 0 and must read exactly 1.
    EXPECT_EQ(unit.counterBehavior->beHitTime, 1) << c.what << ": misses count too";
    const auto numbers = Numbers();
    ASSERT_FALSE(numbers.empty()) << c.what;
    // Numbers from earlier rows may still be on the canvas, so only the newest one is compared.
    EXPECT_EQ(numbers.back(), c.number) << c.what;
    scene.Destroy(unit.gameObject());
    driver.Step();
  }
}

TEST_F(DamageFormulaTest, WallShotMissesSilentlyEvenAgainstNegativeEvasionAndImmunityBlocksStuns) {
  CharacterController& unit = Unit("Defender", Stats({{A::HP, 100}, {A::EVADE, -5}}));
  Hit wall;
  wall.dmg = 50;
  // Evasion of -5 raises the chance to 0 + 5, which the low draw would pass easily. Only hitBound
  // can turn this shot into a miss.
  wall.accuracy = 0;
  wall.hitBound = true;
  Draws({0.01f});
  EXPECT_EQ(unit.TakeHit(wall), 0.0f);
  EXPECT_EQ(unit.healthController->currentHP, 100);
  EXPECT_TRUE(Numbers().empty()) << "no miss number for a shot that ended on a wall";
  EXPECT_EQ(unit.counterBehavior->beHitTime, 1);

  int stuns = 0;
  unit.healthController->OnStun.Subscribe([&] { ++stuns; });
  // Without immunity, a stun chance of 1 against a draw of 0.01 would be sure to stun.
  unit.healthController->isImmune = true;
  Hit stunner;
  stunner.dmg = 1;
  stunner.accuracy = 1;
  stunner.stunChance = 1;
  Draws({0.5f, 1.0f, 0.01f});
  unit.TakeHit(stunner);
  EXPECT_EQ(stuns, 0);
}

TEST_F(DamageFormulaTest, HealthDeathOnceLifeStealAndTheBar) {
  CharacterController& unit = Unit("Hero", Stats({{A::HP, 10}, {A::LIFE_STEAL, 0.1f}}), true);
  driver.Step();  // start: the death handler is attached
  HealthController& health = *unit.healthController;
  engine::GameObject& bar = *health.imgHp->transform().parent()->gameObject().ref();
  EXPECT_FALSE(bar.activeSelf()) << "hidden until the first hit";

  health.TakeHit(4.0f, false);
  EXPECT_EQ(health.currentHP, 6);
  EXPECT_TRUE(bar.activeSelf());
  EXPECT_FLOAT_EQ(health.imgHp->fillAmount(), 0.6f);

  struct Steal {
    float dmg;
    int hpAfter;
  };
  // The steal share is 0.1 of the damage: 10 heals 1 and takes health from 6 to 7, and 35 gives
  // 3.5, shown as 3, which fills it up to the maximum of 10.
  for (const Steal& s : {Steal{9, 6}, Steal{10, 7}, Steal{35, 10}}) {  // heal 0.9: nothing; 1; capped
    health.LifeSteal(s.dmg);
    EXPECT_EQ(health.currentHP, s.hpAfter) << s.dmg;
  }
  EXPECT_EQ(Numbers().back(), "3") << "a heal shows as a positive number";

  int deaths = 0;
  unit.Dead.Subscribe([&](CharacterController* who) {
    EXPECT_EQ(who, &unit);
    ++deaths;
  });
  health.currentHP = 1;
  health.TakeHit(1.5f, false);  // trunc(1 - 1.5) = 0
  EXPECT_EQ(health.currentHP, 0);
  EXPECT_EQ(deaths, 1);
  EXPECT_FALSE(bar.activeSelf());
  EXPECT_EQ(health.imgHp->fillAmount(), 0.0f);
  Hit again;
  again.dmg = 5;
  again.accuracy = 1;
  Draws({0.5f, 1.0f, 1.0f});
  unit.TakeHit(again);
  health.TakeHit(3.0f, true);
  EXPECT_EQ(deaths, 1) << "a dead unit is not reported dead again";
  // The direct calls on the health controller are not counted; the single count comes from the one
  // call through the unit.
  EXPECT_EQ(unit.counterBehavior->beHitTime, 1) << "the hit on the dead unit still counts";

  // Setting the data with a reset also lets death be reported again, which the second death below
  // depends on.
  unit.SetData(Stats({{A::HP, 20}}), true);  // the next battle
  EXPECT_EQ(health.currentHP, 20);
  EXPECT_EQ(health.maxHP, 20);
  health.TakeHit(25.0f, false);
  EXPECT_EQ(deaths, 2);
}

TEST_F(DamageFormulaTest, AUnitWithoutHealthShowsAnEmptyBarAndInitKeepsTheShareWithoutReset) {
  CharacterController& unit = Unit("Empty", Stats({}));
  HealthController& health = *unit.healthController;
  // With a maximum of 0 there is no share of health to compute, and the bar must read 0 rather
  // than the result of 0 / 0.
  health.RegenMaxHp(1.0f);
  EXPECT_EQ(health.imgHp->fillAmount(), 0.0f);
  EXPECT_EQ(health.maxHP, 0);

  unit.SetData(Stats({{A::HP, 100}}), true);
  health.TakeHit(50.0f, false);
  // Passing false keeps the share of health: 50 of 100 is one half, so a new maximum of 300 gives
  // 150.
  unit.SetData(Stats({{A::HP, 300}}), false);
  EXPECT_EQ(health.maxHP, 300);
  EXPECT_EQ(health.currentHP, 150);
  health.RegenMaxHp(0.5f);
  EXPECT_EQ(health.currentHP, 300);
}

// Infinite or NaN damage: the conversion gives the lowest int32, so the unit dies, and the number
// shown is the lowest int32 too (a damage number, never an overflowed negation).
TEST_F(DamageFormulaTest, AnInfiniteOrNanHitKillsAndShowsTheLowestNumber) {
  for (float dmg : {std::numeric_limits<float>::infinity(), std::numeric_limits<float>::quiet_NaN()}) {
    CharacterController& unit = Unit("Hero", Stats({{A::HP, 50}}), true);
    driver.Step();
    HealthController& health = *unit.healthController;
    int deaths = 0;
    unit.Dead.Subscribe([&](CharacterController*) { ++deaths; });
    health.TakeHit(dmg, false);
    EXPECT_EQ(health.currentHP, INT_MIN) << dmg;
    EXPECT_EQ(deaths, 1) << dmg;
    EXPECT_EQ(Numbers().back(), std::to_string(INT_MIN)) << dmg;
    health.RegenMaxHp(1.0f);  // from the lowest health: no overflow
    // Healing is added to the stored value with no floor at 0, so a full heal of 50 leaves the
    // unit far below zero.
    EXPECT_EQ(health.currentHP, INT_MIN + 50);
  }
}

}  // namespace
