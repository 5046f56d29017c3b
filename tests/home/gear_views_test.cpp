#include <gtest/gtest.h>

#include "home/compare_manager.h"
#include "home/equipment_item.h"

namespace {

TEST(HomeGearViews, ComparisonArrowsFollowTheOldPieceOfTheSameKind) {
  const IAttributeItem fresh(IAttribute::ATK, 20.0f);
  const IAttributeItem lower(IAttribute::ATK, 10.0f), equal(IAttribute::ATK, 20.0f), higher(IAttribute::ATK, 30.0f);
  EXPECT_EQ(CompareManager::CompareText(fresh, nullptr), fresh.GetNumber(false));
  EXPECT_EQ(CompareManager::CompareText(fresh, &equal), fresh.GetNumber(false));
  EXPECT_EQ(CompareManager::CompareText(fresh, &lower), fresh.GetNumber(false) + CompareManager::kUpArrow);
  EXPECT_EQ(CompareManager::CompareText(fresh, &higher), fresh.GetNumber(false) + CompareManager::kDownArrow);
  const IAttributeItem speed(IAttribute::MSPEED, 12.5f), oldSpeed(IAttribute::MSPEED, 12.5f);
  EXPECT_EQ(CompareManager::CompareText(speed, &oldSpeed), speed.GetNumber(true));
}

TEST(HomeGearViews, TierTints) {
  EXPECT_EQ(EquipmentItem::TierColor(6), engine::Color::FromBytes(219, 89, 89));
  EXPECT_EQ(EquipmentItem::TierColor(1), engine::Color::FromBytes(222, 222, 222));
  EXPECT_EQ(EquipmentItem::TierColor(0), engine::Color::Clear());
  EXPECT_EQ(EquipmentItem::TierColor(7), engine::Color::Clear());
}

}  // namespace
