// The daily gift as a player meets it: the real home scene in the headless host, the window opened
// from the home, gifts taken by advertisement and by gems, the game killed after each and started
// again, and the next day's login refilling the count.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "app/game_scene.h"
#include "engine/input/input.h"
#include "engine/services/ad_network.h"
#include "engine/time/clock.h"
#include "engine/time/date_time.h"
#include "foundation/core/game_config_manager.h"
#include "foundation/data/user_data_manager.h"
#include "foundation/services/ads_manager.h"
#include "foundation/ui/ui_manager.h"
#include "home/popup_npc_reward.h"
#include "home/popup_receive_reward.h"
#include "tests/home/reward_flow_support.h"
#include "tests/support/game_boot.h"
#include "tests/support/game_driver.h"
#include "tests/support/home_reads.h"

namespace {

using reward_flow::Wallet;

constexpr const char* kGiftButton = "HomeCanvas/HomeUI/BtnNpcReward";
constexpr const char* kFoodShortcut = "HomeCanvas/HomeUI/TopBar/Food/BtnAdd";
constexpr const char* kLeft = "PopupNpcReward/Content/Panel/RewardRemain";
constexpr const char* kAdClaim = "PopupNpcReward/Content/Panel/BtnClaim";
constexpr const char* kGemClaim = "PopupNpcReward/Content/Panel/BtnGemClaim";
constexpr const char* kReceiveOk = "PopupReceiveReward/Content/Panel/BtnClaim";

UserData& Record() { return Singleton<UserDataManager>::Instance().GetUserData(); }
const BonusGiftConfig& Gift() { return Singleton<GameConfigManager>::Instance().BonusGiftConfig(); }
int64_t Gems() { return Record().Inventory.GetValue(ItemKey::Gem); }
// Gems as the wallet holds them, without a save.
void HoldGems(int64_t amount) { Record().Inventory.GetItemByKey(ItemKey::Gem)->amount = amount; }

class DailyGift : public ::testing::Test {
 protected:
  void SetUp() override { Start({}, engine::DateTime(2026, 3, 4, 10, 0, 0, engine::DateTimeKind::Utc)); }

  // A run of the game on the stored preferences, its clock at `now`.
  void Start(const std::string& prefs, const engine::DateTime& now) {
    game_.reset();  // one game at a time: the managers are single instances
    test_support::GameDriver::Options options;
    options.prefsFile = prefs;
    game_ = std::make_unique<test_support::GameDriver>(options);
    driver().engine().SetClock(std::make_unique<engine::ManualClock>(now));
    app::BuildGameScene(driver().engine());
    ASSERT_TRUE(driver().StepUntil([] { return Singleton<UserDataManager>::Instance().IsLoaded(); },
                                   test_support::kBootFrameLimit));
    driver().Step(2);
  }
  // The game killed (no save at quit) and started again on the same day.
  void KillAndRestart() { Start(driver().SavedPrefs(), engine::DateTime(2026, 3, 4, 18, 0, 0, engine::DateTimeKind::Utc)); }
  test_support::GameDriver& driver() { return *game_; }
  engine::AdNetwork& network() { return driver().engine().Get<engine::AdNetwork>(); }

  void Open(const char* button = kGiftButton) {
    ASSERT_TRUE(driver().Click(button));
    ASSERT_TRUE(driver().StepUntil([] {
      auto* window = Singleton<UIManager>::Instance().GetOpened<PopupNpcReward>();
      return window && window->started() && window->IsShown();
    }, 30));
  }
  bool ReceiveShown() {
    auto* window = Singleton<UIManager>::Instance().GetOpened<PopupReceiveReward>();
    return window && window->IsShown();
  }
  // The reward window, once it shows, closed; false when it did not show (nothing was paid).
  bool AwaitGift() {
    const bool shown = driver().StepUntil([&] { return ReceiveShown(); }, 30);
    if (shown) {
      EXPECT_TRUE(driver().Click(kReceiveOk));
    }
    driver().Step();
    return shown;
  }
  bool ClaimByGems() { return driver().Click(kGemClaim) && AwaitGift(); }
  // Waits for the advertisement, watches it to the end and closes it.
  bool ClaimByAdvertisement() {
    EXPECT_TRUE(driver().StepUntil([] { return Singleton<AdsManager>::Instance().HasRewardedAd(); }, 300));
    if (!driver().Click(kAdClaim)) return false;
    driver().Step();
    if (!network().IsShowing()) return false;
    FinishAdvertisement();
    return AwaitGift();
  }
  // The advertisement on screen runs to its end, pays and is closed.
  void FinishAdvertisement() {
    network().SkipToEnd();
    EXPECT_TRUE(network().WaitUntilIdle());
    driver().Step(2);
    network().Close();
    driver().Step(2);
  }

 private:
  std::unique_ptr<test_support::GameDriver> game_;
};

TEST_F(DailyGift, EachGiftByGemsOrAdvertisementLowersTheCountOncePaysOnceAndSurvivesAKill) {
  ASSERT_EQ(Gift().numPerDay, 3);
  const Wallet start = Wallet::Of(Record());
  const int64_t price = Gift().price.amount;
  ASSERT_EQ(Gift().price.key, ItemKey::Gem);
  Open();
  EXPECT_EQ(driver().LabelText(kLeft), "Daily Rewards Left: 3");
  EXPECT_EQ(driver().LabelText("PopupNpcReward/Content/Panel/BtnGemClaim/Price"), std::to_string(price));

  struct Claim {
    const char* how;
    bool byGems;
  };
  int left = 3;
  for (Claim claim : {Claim{"gems", true}, Claim{"advertisement", false}, Claim{"gems, exactly the price", true}}) {
    if (left == 1) HoldGems(price);  // the last gift with exactly the price in the wallet
    const int64_t gemsBefore = Gems();
    Wallet paid;
    {
      reward_flow::WrittenRecords written(driver().engine().prefs());
      ASSERT_TRUE(claim.byGems ? ClaimByGems() : ClaimByAdvertisement()) << claim.how;
      --left;
      paid = Wallet::Of(Record());
      EXPECT_EQ(Record().npcRewardReceived, left) << claim.how;
      EXPECT_EQ(Gems(), gemsBefore - (claim.byGems ? price : 0)) << claim.how;
      EXPECT_EQ(driver().LabelText(kLeft), "Daily Rewards Left: " + std::to_string(left)) << claim.how;
      // The count, the spend and the gift reach the store in one save.
      ASSERT_EQ(written.records.size(), 1u) << claim.how;
      EXPECT_EQ(written.records[0].npcRewardReceived, left) << claim.how;
      EXPECT_EQ(Wallet::Of(written.records[0]), paid) << claim.how;
    }

    KillAndRestart();
    EXPECT_EQ(Record().npcRewardReceived, left) << claim.how << ", after the kill";
    EXPECT_EQ(Wallet::Of(Record()), paid) << claim.how << ", after the kill";
    Open();
  }
  EXPECT_EQ(Gems(), 0);
  Wallet expected = start.Plus(Gift().rewards, 3);
  expected.amounts[static_cast<size_t>(ItemKey::Gem)] = 0;
  EXPECT_EQ(Wallet::Of(Record()), expected);

  // None left: the buttons take no input and nothing is paid, however it is asked.
  EXPECT_EQ(driver().LabelText(kLeft), "Daily Rewards Left: 0");
  EXPECT_FALSE(driver().IsInteractable(kAdClaim));
  EXPECT_FALSE(driver().IsInteractable(kGemClaim));
  HoldGems(1000);
  const Wallet none = Wallet::Of(Record());
  driver().Click(kGemClaim);
  driver().Click(kAdClaim);
  auto& window = driver().GetComponent<PopupNpcReward>("PopupNpcReward");
  window.OnClickGemClaim();
  window.OnClickClaim();
  driver().Step(30);
  EXPECT_FALSE(network().IsShowing());
  EXPECT_FALSE(ReceiveShown());
  EXPECT_EQ(Wallet::Of(Record()), none);
  EXPECT_EQ(Record().npcRewardReceived, 0);
}

// The back key while the advertisement covers the screen is the advertisement's: the gift window
// under it stays open, and the gift the advertisement earns shows over it.
TEST_F(DailyGift, TheBackKeyDuringTheAdvertisementLeavesTheWindowUnderIt) {
  Open();
  ASSERT_TRUE(driver().StepUntil([] { return Singleton<AdsManager>::Instance().HasRewardedAd(); }, 300));
  ASSERT_TRUE(driver().Click(kAdClaim));
  driver().Step();
  ASSERT_TRUE(network().IsShowing());
  driver().PressKey(engine::Key::Escape);
  driver().Step();
  auto* window = Singleton<UIManager>::Instance().GetOpened<PopupNpcReward>();
  ASSERT_NE(window, nullptr);
  EXPECT_TRUE(window->IsShown());
  FinishAdvertisement();
  EXPECT_TRUE(AwaitGift());
  EXPECT_TRUE(window->IsShown());
}

TEST_F(DailyGift, TooFewGemsOrNoAdvertisementPaysNothing) {
  Open(kFoodShortcut);  // more food: the + beside it
  HoldGems(Gift().price.amount - 1);
  const Wallet before = Wallet::Of(Record());
  EXPECT_TRUE(driver().Click(kGemClaim));
  driver().Step(5);
  EXPECT_EQ(driver().LabelText("Toast/Content/Noti"), PopupNpcReward::kNotEnoughGem);
  EXPECT_FALSE(ReceiveShown());
  EXPECT_EQ(Wallet::Of(Record()), before);
  EXPECT_EQ(Record().npcRewardReceived, 3);

  // An advertisement closed before its end pays nothing and leaves the count.
  ASSERT_TRUE(driver().StepUntil([] { return Singleton<AdsManager>::Instance().HasRewardedAd(); }, 300));
  ASSERT_TRUE(driver().Click(kAdClaim));
  driver().Step();
  ASSERT_TRUE(network().IsShowing());
  network().Close();
  driver().Step(30);
  EXPECT_FALSE(ReceiveShown());
  EXPECT_EQ(Wallet::Of(Record()), before);
  EXPECT_EQ(Record().npcRewardReceived, 3);
}

TEST_F(DailyGift, TheLastGiftTakenWithGemsWhileItsAdvertisementPlaysIsPaidOnce) {
  Open();
  HoldGems(1000);
  for (int i = 0; i < 2; ++i) ASSERT_TRUE(ClaimByGems());
  ASSERT_EQ(Record().npcRewardReceived, 1);
  ASSERT_TRUE(driver().StepUntil([] { return Singleton<AdsManager>::Instance().HasRewardedAd(); }, 300));
  ASSERT_TRUE(driver().Click(kAdClaim));
  driver().Step();
  ASSERT_TRUE(network().IsShowing());
  // While the advertisement plays, the last gift goes for gems.
  driver().GetComponent<PopupNpcReward>("PopupNpcReward").OnClickGemClaim();
  const Wallet paid = Wallet::Of(Record());
  ASSERT_EQ(Record().npcRewardReceived, 0);

  // The advertisement's reward arrives late: nothing more is paid and the count stays at 0.
  FinishAdvertisement();
  ASSERT_TRUE(AwaitGift()) << "the gem claim's window";
  driver().Step(30);
  EXPECT_FALSE(ReceiveShown()) << "no second window";
  EXPECT_EQ(Wallet::Of(Record()), paid);
  EXPECT_EQ(Record().npcRewardReceived, 0);
  EXPECT_EQ(test_support::StoredRecord(driver()).npcRewardReceived, 0);
}

TEST_F(DailyGift, TheNextUtcDaysLoginRefillsTheCountAndTheSameDayDoesNot) {
  Open();
  HoldGems(1000);
  for (int i = 0; i < 3; ++i) ASSERT_TRUE(ClaimByGems());
  ASSERT_EQ(Record().npcRewardReceived, 0);

  KillAndRestart();  // later the same day
  EXPECT_EQ(Record().npcRewardReceived, 0);
  Open();
  EXPECT_EQ(driver().LabelText(kLeft), "Daily Rewards Left: 0");

  Start(driver().SavedPrefs(), engine::DateTime(2026, 3, 5, 0, 5, 0, engine::DateTimeKind::Utc));
  EXPECT_EQ(Record().npcRewardReceived, Gift().numPerDay);
  Open();
  EXPECT_EQ(driver().LabelText(kLeft), "Daily Rewards Left: 3");
  EXPECT_TRUE(driver().IsInteractable(kGemClaim));
  EXPECT_TRUE(driver().IsInteractable(kAdClaim));
  EXPECT_TRUE(ClaimByGems());
  EXPECT_EQ(Record().npcRewardReceived, 2);
}

}  // namespace
