// A save that cannot reach the disk during play: the player is told once, the game plays on, and
// the store says so until a later save gets through.
#include <gtest/gtest.h>

#include <filesystem>

#include "tests/home/home_flow_fixture.h"
#include "tests/support/home_reads.h"

namespace {

class SaveFailure : public HomeFlowFixture {
 protected:
  // One hand hit on the dummy, played to its compare window and kept: it spends food, which saves.
  void Hit() {
    ASSERT_TRUE(driver.Click(kAttack));
    ASSERT_TRUE(driver.StepUntil([&] { return ShownCompare() != nullptr; }, 300));
    driver.AdvanceSeconds(2.0f);
    ASSERT_TRUE(driver.Click("CompareManager/Content/Panel/New/Exact"));
    driver.Step(2);
  }
};

TEST_F(SaveFailure, TheFirstFailedSaveOfARunIsShownOnceAndALaterSaveClearsTheFailure) {
  EquipEverySlot();
  const std::filesystem::path data = driver.dataDir();
  engine::PrefsStore& prefs = driver.engine().prefs();
  // The folder gone from under the game: no temporary file can be made, so every save fails.
  std::filesystem::remove_all(data);

  ASSERT_TRUE(driver.Click(kAttack));
  ASSERT_TRUE(driver.StepUntil([&] { return !test_support::ShownToast(driver).empty(); }, 120))
      << "no toast for the failed save of the hit's food";
  EXPECT_EQ(test_support::ShownToast(driver), UserDataManager::kSaveFailedText);
  EXPECT_TRUE(prefs.LastSaveFailed());
  ASSERT_TRUE(driver.StepUntil([&] { return ShownCompare() != nullptr; }, 300));
  driver.AdvanceSeconds(2.0f);
  ASSERT_TRUE(driver.Click("CompareManager/Content/Panel/New/Exact"));
  driver.AdvanceSeconds(3.0f);
  ASSERT_EQ(test_support::ShownToast(driver), "");

  // More failed saves in the same run: the log has each, the screen no second banner.
  const int64_t food = Food();
  ASSERT_TRUE(driver.Click(kAttack));
  bool shownAgain = false;
  for (int frame = 0; frame < 120; ++frame, driver.Step()) shownAgain = shownAgain || !test_support::ShownToast(driver).empty();
  EXPECT_FALSE(shownAgain);
  EXPECT_EQ(Food(), food - Cost()) << "the game plays on with the record in memory";
  EXPECT_TRUE(prefs.LastSaveFailed());

  // The folder back: the next save writes everything the failed ones held.
  ASSERT_TRUE(driver.StepUntil([&] { return ShownCompare() != nullptr; }, 300));
  driver.AdvanceSeconds(2.0f);
  ASSERT_TRUE(driver.Click("CompareManager/Content/Panel/New/Exact"));
  std::filesystem::create_directories(data);
  Hit();
  EXPECT_FALSE(prefs.LastSaveFailed());
  EXPECT_EQ(test_support::StoredRecord(driver).Inventory.GetValue(ItemKey::Food), Food());
  EXPECT_TRUE(std::filesystem::exists(data / "prefs.json"));
}

}  // namespace
