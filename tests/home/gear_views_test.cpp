/*
 * Checks what the gear windows display, starting with the static functions behind the comparison
 * arrows and tier tints, then the windows themselves in the booted game. The fixture builds pieces
 * with chosen attributes, fills a window through the callback given to ShowPopup and waits until
 * it is shown. The tests then read labels and buttons back by object path. Several of them fill
 * the same type of window more than once, because rows, arrows and click listeners of an earlier
 * fill must not show through in a later one.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "home/compare_manager.h"
#include "home/current_equipment.h"
#include "home/equipment_item.h"
#include "tests/home/home_flow_fixture.h"

namespace {

// The arrow tells how the first value stands to the second: 20 over 10 points up, 20 under 30
// points down, and an equal or absent old value leaves the bare number.
TEST(HomeGearViews, ComparisonArrowsFollowTheOldPieceOfTheSameKind) {
  const IAttributeItem fresh(IAttribute::ATK, 20.0f);
  const IAttributeItem lower(IAttribute::ATK, 10.0f), equal(IAttribute::ATK, 20.0f), higher(IAttribute::ATK, 30.0f);
  EXPECT_EQ(CompareManager::CompareText(fresh, nullptr), fresh.GetNumber(false));
  EXPECT_EQ(CompareManager::CompareText(fresh, &equal), fresh.GetNumber(false));
  EXPECT_EQ(CompareManager::CompareText(fresh, &lower), fresh.GetNumber(false) + CompareManager::kUpArrow);
  EXPECT_EQ(CompareManager::CompareText(fresh, &higher), fresh.GetNumber(false) + CompareManager::kDownArrow);
  // MSPEED text matches GetNumber(true), where the ATK lines match GetNumber(false), so the
  // expectation must pass the flag that belongs to the attribute.
  const IAttributeItem speed(IAttribute::MSPEED, 12.5f), oldSpeed(IAttribute::MSPEED, 12.5f);
  EXPECT_EQ(CompareManager::CompareText(speed, &oldSpeed), speed.GetNumber(true));

  // Values that differ but read the same ("ATK 7 / 7") get no arrow.
  const IAttributeItem seven(IAttribute::ATK, 7.0f), almostSeven(IAttribute::ATK, 7.3f);
  // Guards the two checks below: if 7 and 7.3 read differently, an arrow would be right.
  ASSERT_EQ(seven.GetNumber(false), almostSeven.GetNumber(false));
  EXPECT_EQ(CompareManager::CompareText(almostSeven, &seven), almostSeven.GetNumber(false));
  EXPECT_EQ(CompareManager::CompareText(seven, &almostSeven), seven.GetNumber(false));
}

// 1 and 6 are the outermost tiers with a tint; their neighbours 0 and 7 must give the clear
// colour.
TEST(HomeGearViews, TierTints) {
  EXPECT_EQ(EquipmentItem::TierColor(6), engine::Color::FromBytes(219, 89, 89));
  EXPECT_EQ(EquipmentItem::TierColor(1), engine::Color::FromBytes(222, 222, 222));
  EXPECT_EQ(EquipmentItem::TierColor(0), engine::Color::Clear());
  EXPECT_EQ(EquipmentItem::TierColor(7), engine::Color::Clear());
}

}  // namespace

namespace {

using K = IAttribute;

class GearViewsFlow : public HomeFlowFixture {
 protected:
  // Level and tier are fixed so that pieces differ only in their entries, whose order decides the
  // row each one takes.
  static Gear Piece(int id, std::vector<IAttributeItem> entries) {
    Gear gear;
    gear.id = id;
    gear.level = 4;
    gear.tier = 3;
    gear.itemAttribute = Attribute(std::move(entries));
    return gear;
  }

  // Throws if no window of the type exists, since a gtest ASSERT cannot be used in a function that
  // returns a value.
  template <typename Window, typename Fill>
  Window& Show(Fill fill) {
    Singleton<UIManager>::Instance().ShowPopup<Window>(fill);
    driver.StepUntil([] {
      Window* shown = Singleton<UIManager>::Instance().GetOpened<Window>();
      return shown && shown->IsShown();
    }, 120);
    Window* shown = Singleton<UIManager>::Instance().GetOpened<Window>();
    if (!shown) throw std::runtime_error("the window did not open");
    return *shown;
  }

  std::string Row(const std::string& panel, const char* kind, int i) {
    return driver.LabelText(panel + "/" + kind + std::to_string(i));
  }

  // Five rows against two, with the same kinds in rows 0 and 1, so one piece serves both the
  // blanking and the arrow tests.
  const Gear longPiece = Piece(1, {{K::ATK, 10}, {K::HP, 50}, {K::DEF, 3}, {K::CRIT_RATE, 0.1f}, {K::EVADE, 0.02f}});
  const Gear shortPiece = Piece(1, {{K::ATK, 12}, {K::HP, 40}});
};

TEST_F(GearViewsFlow, AShorterPieceBlanksTheRowsTheLongerOneFilledInEveryGearColumn) {
  const std::string equipped = "CurrentEquipment/Content/Panel/Gear";
  const std::string oldHalf = "CompareManager/Content/Panel/Current/Gear";
  const std::string newHalf = "CompareManager/Content/Panel/New/Gear";
  Show<CurrentEquipment>([&](CurrentEquipment& w) { w.FillData(longPiece); });
  Show<CurrentEquipment>([&](CurrentEquipment& w) { w.FillData(shortPiece); });
  // The first argument fills the Current column and the second the New one; the same piece on both
  // sides lets one loop check both.
  Show<CompareManager>([&](CompareManager& w) { w.FillData2(longPiece, longPiece); });
  Show<CompareManager>([&](CompareManager& w) { w.FillData2(shortPiece, shortPiece); });
  for (const std::string& column : {equipped, oldHalf, newHalf}) {
    // Row 1 must still read HP, otherwise a column that was blank throughout would pass.
    EXPECT_EQ(Row(column, "Title", 1), IAttributeItem(K::HP, 40).GetTitle()) << column;
    for (int i = 2; i < 5; ++i) {
      EXPECT_EQ(Row(column, "Title", i), "") << column << " row " << i;
      EXPECT_EQ(Row(column, "Value", i), "") << column << " row " << i;
    }
  }
}

TEST_F(GearViewsFlow, ALowerNewValueTakesTheRedArrowsAndAHigherOneTheGreen) {
  const std::string values = "CompareManager/Content/Panel/New/Gear/Value";
  Show<CompareManager>([&](CompareManager& w) {
    // Two distinct marker names show which sprite set the fill picked for each row.
    w.redarrow = "red-arrows";
    w.greenarrow = "green-arrows";
    w.FillData2(longPiece, shortPiece);  // ATK 10 -> 12, HP 50 -> 40
  });
  const auto& atk = driver.GetComponent<engine::ui::Text>(values + "0");
  const auto& hp = driver.GetComponent<engine::ui::Text>(values + "1");
  EXPECT_EQ(atk.spriteSet(), "green-arrows");
  EXPECT_NE(atk.text().find(CompareManager::kUpArrow), std::string::npos);
  EXPECT_EQ(hp.spriteSet(), "red-arrows");
  EXPECT_NE(hp.text().find(CompareManager::kDownArrow), std::string::npos);

  // A new piece whose attack reads as the old one's shows the value plainly.
  const Gear same = Piece(1, {{K::ATK, 10.3f}, {K::HP, 40}});
  Show<CompareManager>([&](CompareManager& w) { w.FillData2(longPiece, same); });
  // The text expected below is that of a plain 10, which holds only while 10.3 reads the same.
  ASSERT_EQ(IAttributeItem(K::ATK, 10.3f).GetNumber(false), IAttributeItem(K::ATK, 10).GetNumber(false));
  const auto& readsSame = driver.GetComponent<engine::ui::Text>(values + "0");
  EXPECT_EQ(readsSame.text(), IAttributeItem(K::ATK, 10).GetNumber(false));
}

// A fill that added a listener without removing the earlier one would leave a count of 4 after
// these four fills.
TEST_F(GearViewsFlow, TheEquippedPieceWindowFilledManyTimesClosesByOneActionPerControl) {
  for (int i = 0; i < 3; ++i) {
    Show<CurrentEquipment>([&](CurrentEquipment& w) { w.FillData(longPiece); });
    ASSERT_TRUE(driver.Click("CurrentEquipment/Content/Panel/BtnClose"));
    driver.Step(30);
  }
  Show<CurrentEquipment>([&](CurrentEquipment& w) { w.FillData(shortPiece); });
  EXPECT_EQ(driver.GetComponent<engine::ui::Button>("CurrentEquipment/Content/Panel/BtnClose").onClick.Count(), 1u);
  EXPECT_EQ(driver.GetComponent<engine::ui::Button>("CurrentEquipment/Content/Blocker").onClick.Count(), 1u);
  // The panel covers the blocker's centre: tap the dimmed edge.
  const engine::Vector2 edge{8.0f, 8.0f};
  ASSERT_EQ(driver.TopObjectAt(edge), &driver.Get("CurrentEquipment/Content/Blocker"));
  driver.ClickAt(edge);
  driver.Step(30);
  // GetOpened still returns the window after it closes, so IsShown is what tells the two states
  // apart.
  EXPECT_FALSE(Singleton<UIManager>::Instance().GetOpened<CurrentEquipment>()->IsShown());
}

}  // namespace
