// The training dummy as the player meets it: what a hit costs and gives, one hit at a time,
// the dropped piece's level and slot, the hand hit's pace, and what an automatic run keeps.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "tests/home/home_flow_fixture.h"

namespace {

using DummyLoop = HomeFlowFixture;

TEST_F(DummyLoop, ASecondPressOrAnAutomaticStartDuringAHitStartsNoSecondHit) {
  EquipEverySlot();
  const int64_t food = Food();
  const int exp = Exp();
  ASSERT_TRUE(driver.Click(kAttack));
  driver.AdvanceSeconds(0.3f);
  Home().OnClickAttack();  // a press that reaches the handler while the button is off
  ASSERT_TRUE(driver.StepUntil([&] { return ShownCompare() != nullptr; }, 200));
  driver.AdvanceSeconds(2.0f);
  EXPECT_EQ(Food(), food - Cost());
  EXPECT_EQ(Exp(), exp + ExpGain());
  ASSERT_TRUE(driver.Click("CompareManager/Content/Panel/New/Exact"));

  // A run started during a hand hit carries on from it: the hand hit, then the run's two, one
  // after the other (each takes over a second), never two at once.
  ASSERT_TRUE(driver.Click(kAttack));
  driver.AdvanceSeconds(0.3f);
  ASSERT_TRUE(Home().hitInProgress());
  Record().userDataSaveAuto.foodAmount = 2;
  Home().StartAuto();
  std::vector<int> spentAtFrame;
  int frame = 0;
  int64_t last = Food();
  ASSERT_TRUE(driver.StepUntil([&] {
    ++frame;
    if (Food() != last) spentAtFrame.push_back(frame);
    last = Food();
    return !Home().isAuto && !Home().hitInProgress();
  }, 4000));
  driver.AdvanceSeconds(3.0f);
  EXPECT_EQ(Food(), food - 4 * Cost());
  EXPECT_EQ(Exp(), exp + 4 * ExpGain());
  ASSERT_EQ(spentAtFrame.size(), 3u);
  for (size_t i = 1; i < spentAtFrame.size(); ++i)
    EXPECT_GE(spentAtFrame[i] - spentAtFrame[i - 1], 60) << "hit " << i + 1 << " overlapped the one before";
}

TEST_F(DummyLoop, ADroppedPieceIsOfTheHerosLevelOrOneBelowInAnyOfTheNineSlots) {
  struct LevelCase {
    int heroLevel;
    std::set<int> levels;
  };
  for (const LevelCase& c : {LevelCase{1, {1}}, LevelCase{5, {4, 5}}, LevelCase{40, {39, 40}}}) {
    Record().Character.level = c.heroLevel;
    std::set<int> levels, slots;
    for (int i = 0; i < 100; ++i) {
      Record().Character.gears.clear();
      SetFood(10);
      Home().RandomNewGear();  // an empty slot takes the piece
      ASSERT_EQ(Record().Character.gears.size(), 1u);
      levels.insert(Record().Character.gears[0].level);
      slots.insert(Record().Character.gears[0].id);
    }
    EXPECT_EQ(levels, c.levels) << "hero level " << c.heroLevel;
    EXPECT_EQ(slots, (std::set<int>{0, 1, 2, 3, 4, 5, 6, 7, 8}));
  }
}

TEST_F(DummyLoop, AHandHitIntoAnEmptySlotEquipsThePieceWithoutAsking) {
  ASSERT_TRUE(Record().Character.gears.empty());
  ASSERT_TRUE(driver.Click(kAttack));
  ASSERT_TRUE(SettleHits());
  driver.Step(5);
  EXPECT_EQ(ShownCompare(), nullptr);
  ASSERT_EQ(Record().Character.gears.size(), 1u);
  const Gear& piece = Record().Character.gears[0];
  EXPECT_NE(Saved().find("\"id\":" + std::to_string(piece.id) + ",\"level\":" + std::to_string(piece.level) +
                         ",\"tier\":" + std::to_string(piece.tier)),
            std::string::npos);
}

TEST_F(DummyLoop, AHandHitIsDecidedAboutASecondAfterThePress) {
  EquipEverySlot();
  const int64_t food = Food();
  ASSERT_TRUE(driver.Click(kAttack));
  driver.AdvanceSeconds(1.0f);  // strike at 0.56 s, decided 0.5 s later
  EXPECT_FALSE(driver.IsInteractable(kAttack));
  EXPECT_EQ(Food(), food);
  driver.AdvanceSeconds(0.1f);
  EXPECT_TRUE(driver.IsInteractable(kAttack));
  EXPECT_EQ(Food(), food - Cost());
  EXPECT_NE(ShownCompare(), nullptr);
}

// Every slot holds a piece with no attributes (power 0), so any dropped piece is stronger.
TEST_F(DummyLoop, AnAutomaticRunEquipsStrongerPiecesUnlessTheFilterRefusesTheirRarity) {
  for (int id = 0; id < kGearSlotCount; ++id) {
    Gear empty;
    empty.id = id;
    empty.level = 1;
    empty.tier = 1;
    Record().Character.ChangeGear(empty);
  }
  auto strongPieces = [&] {
    int n = 0;
    for (const Gear& g : Record().Character.gears) n += g.itemAttribute.Data().empty() ? 0 : 1;
    return n;
  };

  // Dummy level 0 drops the low tiers only: an ultimate-only filter keeps none of them.
  UserDataSaveAuto& filter = Record().userDataSaveAuto;
  filter.rarityAuto = 5;
  filter.attributeAuto11 = IAttribute::ATK;
  filter.attributeAuto12 = IAttribute::HP;
  filter.foodAmount = 3;
  Home().StartAuto();
  ASSERT_TRUE(SettleHits());
  EXPECT_EQ(strongPieces(), 0);

  filter.rarityAuto = -1;  // no filter: power decides
  Home().StartAuto();
  ASSERT_TRUE(SettleHits());
  EXPECT_GE(strongPieces(), 1);
  EXPECT_EQ(ShownCompare(), nullptr);
  for (const Gear& g : Record().Character.gears) {
    if (g.itemAttribute.Data().empty()) continue;
    EXPECT_NE(Saved().find("\"id\":" + std::to_string(g.id) + ",\"level\":" + std::to_string(g.level) +
                           ",\"tier\":" + std::to_string(g.tier)),
              std::string::npos);
  }
}

}  // namespace
