// The reward cell the reward windows fill: the catalogue icon of the item, the amount in full,
// and the lock and tick marks.
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include "engine/core/scene.h"
#include "engine/core/template.h"
#include "engine/render/sprite_library.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "foundation/data/user_data_manager.h"
#include "foundation/ui/ui_manager.h"
#include "engine/storage/prefs_store.h"
#include "home/popup_receive_reward.h"
#include "home/reward_claim.h"
#include "home/reward_item.h"
#include "home/rotate_model.h"
#include "tests/support/game_boot.h"
#include "tests/support/game_driver.h"

namespace {

// Boots the whole game for each test and puts one reward cell under the home screen, so the cell
// is filled in a live scene. googletest builds a new fixture per test, so the driver and the cell
// are not shared between them.
class RewardViews : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(test_support::BootGame(driver));
    engine::GameObject& cell = engine::Instantiate(driver.scene(), RewardItem::MakeTemplate(),
                                                   &driver.Get("HomeCanvas/HomeUI").transform());
    // The scene object owns the component; this pointer only borrows it. The tests that fill the
    // cell assert that it is not null first.
    item = cell.GetComponent<RewardItem>();
    driver.Step();
  }

  std::string Icon() {
    // A cell without a sprite gives an empty name, so the comparison fails with a readable message
    // instead of reading through null.
    const engine::render::Sprite* sprite = item->rewardIcon->sprite();
    return sprite ? sprite->name : std::string();
  }
  bool Shown(const engine::Ref<engine::GameObject>& mark) { return mark->activeSelf(); }

  test_support::GameDriver driver;
  RewardItem* item = nullptr;
};

struct RewardCase {
  ItemKey key;
  int64_t amount;
  const char* icon;
  const char* text;
};

TEST_F(RewardViews, ACellShowsTheCatalogueIconAndTheWholeAmount) {
  ASSERT_NE(item, nullptr);
  // Zero must appear as "0" and not as a blank. 5000000000 is above the 32-bit limit of
  // 4294967295, so an amount narrowed on the way would show a different number.
  for (const RewardCase& c : {RewardCase{ItemKey::Gold, 1500, "icon_gold", "1500"},
                              RewardCase{ItemKey::Gem, 0, "icon_gem", "0"},
                              RewardCase{ItemKey::Food, 5000000000, "icon_food", "5000000000"},
                              RewardCase{ItemKey::ArenaTicket, std::numeric_limits<int64_t>::max(), "icon_ticket",
                                         "9223372036854775807"}}) {
    item->SetData(GameItem(c.key, c.amount));
    EXPECT_EQ(Icon(), c.icon) << c.text;
    EXPECT_EQ(item->amount->text(), c.text);
  }
}

TEST_F(RewardViews, TheLockFollowsTheCellsSettingAndUpdateStatusSetsBothMarks) {
  ASSERT_NE(item, nullptr);
  EXPECT_FALSE(Shown(item->itemLock));
  EXPECT_FALSE(Shown(item->itemTick));
  // The setting is changed before the cell is filled, because the lock is expected to follow it
  // when SetData runs.
  item->isLock = true;
  item->SetData(GameItem(ItemKey::Gold, 10));
  EXPECT_TRUE(Shown(item->itemLock));
  item->isLock = false;
  item->SetData(GameItem(ItemKey::Gold, 10));
  EXPECT_FALSE(Shown(item->itemLock));

  // All four pairs are tried, so marks that were swapped or tied to each other would fail on the
  // pairs where they differ.
  for (bool lock : {false, true})
    for (bool tick : {false, true}) {
      item->UpdateStatus(lock, tick);
      EXPECT_EQ(Shown(item->itemLock), lock);
      EXPECT_EQ(Shown(item->itemTick), tick);
    }
}

}  // namespace

// A one-time reward is paid by its claim and shown by the window, which only lists it: the claim
// and the credit are one save, and a claim already taken pays and shows nothing.
TEST_F(RewardViews, AClaimPaysOnceInOneSaveAndTheRewardWindowOnlyListsIt) {
  auto& record = Singleton<UserDataManager>::Instance().GetUserData();
  // The balances are copied before the claim, so the checks below hold for whatever the game
  // starts with. The record itself is a reference and shows the credit without being fetched
  // again.
  const int64_t gold = record.Inventory.GetValue(ItemKey::Gold);
  const int64_t gems = record.Inventory.GetValue(ItemKey::Gem);
  const std::vector<GameItem> rewards{GameItem(ItemKey::Gold, 300), GameItem(ItemKey::Gem, 20)};
  bool taken = false;
  // Succeeds on its first call and refuses from then on. It captures the flag by reference, so the
  // second ClaimOnce below meets a claim already taken.
  auto take = [&] {
    if (taken) return false;
    taken = true;
    return true;
  };
  EXPECT_TRUE(ClaimOnce(rewards, take));
  EXPECT_EQ(record.Inventory.GetValue(ItemKey::Gold), gold + 300) << "paid at the claim, before any window";
  EXPECT_EQ(record.Inventory.GetValue(ItemKey::Gem), gems + 20);
  // No frame runs between the claim and this read, so the save must happen inside ClaimOnce. With
  // 1000 gold at the start, the text looked for is "amount":1300.
  EXPECT_NE(driver.engine().prefs().GetString("USER_DATA").find("\"amount\":" + std::to_string(gold + 300)),
            std::string::npos)
      << "the credit is saved";
  PopupReceiveReward* window = nullptr;
  ASSERT_TRUE(driver.StepUntil([&] {
    window = Singleton<UIManager>::Instance().GetOpened<PopupReceiveReward>();
    return window && window->IsShown();
  }, 60));
  driver.Step();
  EXPECT_EQ(window->rewardGroup->transform().childCount(), 2);

  // Filling the window again replaces the cells and pays nothing.
  window->SetRewardData(rewards);
  driver.Step();
  // Still two: four would mean that the earlier cells had stayed beside the new ones.
  EXPECT_EQ(window->rewardGroup->transform().childCount(), 2);
  EXPECT_EQ(record.Inventory.GetValue(ItemKey::Gold), gold + 300);

  // The claim taken: a second one pays nothing.
  EXPECT_FALSE(ClaimOnce(rewards, take));
  // A few frames pass so that a late credit would show in the balances.
  driver.Step(5);
  EXPECT_EQ(record.Inventory.GetValue(ItemKey::Gold), gold + 300);
  EXPECT_EQ(record.Inventory.GetValue(ItemKey::Gem), gems + 20);
}

TEST_F(RewardViews, ADisplayModelTurnsAHundredDegreesASecondAboutItsVerticalAxis) {
  engine::GameObject& model = driver.scene().CreateObject("Model");
  model.transform().SetEulerAngles({0.0f, 30.0f, 0.0f});
  model.AddComponent<RotateModel>();
  driver.Step();  // starts and takes its first turn
  // Read after the first turn, so neither the starting 30 degrees nor that turn counts in the
  // difference.
  const float before = model.GetComponent<RotateModel>()->angle.y;
  driver.AdvanceSeconds(0.5f);
  // Half a second at 100 degrees a second is 50 degrees. The tolerance of 2 degrees equals 0.02
  // seconds of turning, which leaves room for time advancing in whole frames.
  EXPECT_NEAR(model.GetComponent<RotateModel>()->angle.y - before, 50.0f, 2.0f);
  EXPECT_NEAR(model.transform().eulerAngles().x, 0.0f, 0.01f);
}
