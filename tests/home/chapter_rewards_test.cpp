// The chapter rewards and the battle pass as a player meets them: the real home scene in the
// headless host, the window reached from the campaign window and from the home, claims clicked,
// and the game started again from what the store holds (as after a kill).
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "battle/flow/battle_controller.h"
#include "engine/core/transform.h"
#include "foundation/core/game_config_manager.h"
#include "foundation/data/user_data_json.h"
#include "foundation/data/user_data_manager.h"
#include "foundation/ui/ui_manager.h"
#include "home/chapter_reward_item.h"
#include "home/popup_battle_result.h"
#include "home/popup_purchase_bp.h"
#include "home/popup_receive_reward.h"
#include "home/popup_reward_preview.h"
#include "home/reward_item.h"
#include "tests/home/reward_flow_support.h"
#include "tests/support/game_boot.h"
#include "tests/support/game_driver.h"

namespace {

using reward_flow::Wallet;

constexpr const char* kRows = "PopupRewardPreview/Content/Panel/RewardList/RewardGroup";
constexpr const char* kPassShortcut = "HomeCanvas/HomeUI/BtnChapterRewards";
constexpr const char* kReceiveOk = "PopupReceiveReward/Content/Panel/BtnClaim";

std::string Row(int chapter) { return std::string(kRows) + "/Chapter" + std::to_string(chapter); }
std::string Claim(int chapter) { return Row(chapter) + "/ClaimReward"; }
std::string ClaimBonus(int chapter) { return Row(chapter) + "/ClaimBonusReward"; }

UserData& Record() { return Singleton<UserDataManager>::Instance().GetUserData(); }
const ChapterConfig& Chapter(int n) {
  return Singleton<GameConfigManager>::Instance().CampaignConfig().chapterConfigs.at(static_cast<size_t>(n - 1));
}

// What a record should hold in its wallet for the claims it records, from `start`.
Wallet PaidFor(const UserData& record, const Wallet& start) {
  Wallet w = start;
  for (int n = 1; n <= 4; ++n) {
    if (record.claimProcess.IsChapterRewardClaimed(n)) w = w.Plus(Chapter(n).standardRewards);
    if (record.claimProcess.IsChapterBonusRewardClaimed(n)) w = w.Plus(Chapter(n).premiumRewards);
  }
  if (record.battlePass) w = w.Plus(Singleton<GameConfigManager>::Instance().SpecialRewardConfig().specialRewards);
  return w;
}

class ChapterRewards : public ::testing::Test {
 protected:
  void SetUp() override { Start({}); }

  // A run of the game on the stored preferences (none: a first run).
  void Start(const std::string& prefs) {
    game_.reset();  // one game at a time: the managers are single instances
    test_support::GameDriver::Options options;
    options.prefsFile = prefs;
    game_ = std::make_unique<test_support::GameDriver>(options);
    ASSERT_TRUE(test_support::BootGame(*game_));
    game_->Step(2);
  }
  // The game killed and started again: the store as it stands, no save at quit.
  void KillAndRestart() { Start(driver().SavedPrefs()); }
  test_support::GameDriver& driver() { return *game_; }

  // The Pass shortcut of the home: the campaign window, and the chapter rewards over it.
  PopupRewardPreview& OpenFromHome() {
    EXPECT_TRUE(driver().Click(kPassShortcut));
    PopupRewardPreview* preview = nullptr;
    EXPECT_TRUE(driver().StepUntil([&] {
      preview = Singleton<UIManager>::Instance().GetOpened<PopupRewardPreview>();
      return preview && preview->started() && preview->IsShown();
    }, 30));
    if (!preview) throw std::runtime_error("the chapter rewards did not open");
    return *preview;
  }

  // Clicks a claim button and waits for the reward window; false when nothing was paid.
  bool ClaimAndClose(const std::string& button) {
    if (!driver().Click(button)) return false;
    const bool shown = driver().StepUntil([] {
      auto* window = Singleton<UIManager>::Instance().GetOpened<PopupReceiveReward>();
      return window && window->IsShown();
    }, 30);
    if (shown) {
      EXPECT_TRUE(driver().Click(kReceiveOk));
    }
    driver().Step();
    return shown;
  }

  using MarkList = std::vector<std::pair<bool, bool>>;
  // (lock, tick) of every cell of a row's list.
  MarkList Marks(const std::string& group) {
    MarkList marks;
    for (engine::Transform* cell : driver().Get(group).transform().children()) {
      auto* view = cell->gameObject().GetComponent<RewardItem>();
      if (cell->gameObject().IsDestroyed() || !view) continue;
      marks.emplace_back(view->itemLock->activeSelf(), view->itemTick->activeSelf());
    }
    return marks;
  }
  static MarkList All(bool lock, bool tick) { return MarkList(3, {lock, tick}); }

 private:
  std::unique_ptr<test_support::GameDriver> game_;
};

TEST_F(ChapterRewards, ACampaignWinOpensTheChaptersClaimWhichPaysOnceAndStaysClaimedAfterARestart) {
  Record().SetCurrentStage(10);
  ASSERT_TRUE(driver().Click("HomeCanvas/HomeUI/BtnPve"));
  driver().Step(3);
  ASSERT_TRUE(driver().Click("PopupPvE/Content/Panel/BtnRewardPreview"));
  ASSERT_TRUE(driver().StepUntil([] {
    auto* preview = Singleton<UIManager>::Instance().GetOpened<PopupRewardPreview>();
    return preview && preview->started() && preview->IsShown();
  }, 30));
  EXPECT_EQ(driver().LabelText(Row(1) + "/ChapterName"), "Chapter 1");
  EXPECT_FALSE(driver().IsVisible(Claim(1))) << "stage 10 is the chapter's last: not yet won";
  EXPECT_EQ(Marks(Row(1) + "/StandardRewardGroup"), All(false, false));

  // Win stage 10.
  ASSERT_TRUE(driver().Click("PopupRewardPreview/Content/Panel/BtnClose"));
  driver().Step();
  ASSERT_TRUE(driver().Click("PopupPvE/Content/Panel/BtnChallenge"));
  Singleton<BattleController>::Instance().WinGame(nullptr);
  ASSERT_TRUE(driver().StepUntil([] {
    auto* result = Singleton<UIManager>::Instance().GetOpened<PopupBattleResult>();
    return result && result->IsShown() && !Singleton<BattleController>::Instance().IsRunning();
  }, 600));
  ASSERT_TRUE(driver().Click("PopupBattleResult/Content/Panel/BtnContinue"));
  ASSERT_TRUE(driver().Click("PopupPvE/Content/Panel/BtnRewardPreview"));
  driver().Step(2);
  ASSERT_EQ(Record().CurrentStage(), 11);
  EXPECT_TRUE(driver().IsVisible(Claim(1)));
  EXPECT_FALSE(driver().IsVisible(Claim(2)));

  const Wallet before = Wallet::Of(Record());
  ASSERT_TRUE(ClaimAndClose(Claim(1)));
  const Wallet paid = before.Plus(Chapter(1).standardRewards);
  EXPECT_EQ(Wallet::Of(Record()), paid);
  EXPECT_FALSE(driver().IsVisible(Claim(1)));
  EXPECT_EQ(Marks(Row(1) + "/StandardRewardGroup"), All(false, true));
  // A row that is tapped again, or that missed the change, pays nothing more.
  EXPECT_FALSE(driver().Click(Claim(1)));
  driver().GetComponent<ChapterRewardItem>(Row(1)).OnClickClaimReward();
  driver().Step(3);
  EXPECT_EQ(Wallet::Of(Record()), paid);

  // Started again from the store as it stands (no save at quit): claimed, and paid once.
  KillAndRestart();
  EXPECT_EQ(Wallet::Of(Record()), paid);
  OpenFromHome();
  EXPECT_TRUE(driver().IsVisible("PopupPvE/Content")) << "the shortcut opens the campaign window under the chapter rewards";
  EXPECT_FALSE(driver().IsVisible(Claim(1)));
  EXPECT_EQ(Marks(Row(1) + "/StandardRewardGroup"), All(false, true));
  driver().GetComponent<ChapterRewardItem>(Row(1)).OnClickClaimReward();
  driver().Step(3);
  EXPECT_EQ(Wallet::Of(Record()), paid);
}

TEST_F(ChapterRewards, ClaimsInAnyOrderPayEachRowOnceAndThePassOpensItsOwnRow) {
  Record().SetCurrentStage(31);  // chapters 1 to 3 won
  const Wallet start = Wallet::Of(Record());
  reward_flow::WrittenRecords written(driver().engine().prefs());
  OpenFromHome();
  for (int n = 1; n <= 3; ++n) {
    EXPECT_TRUE(driver().IsVisible(Claim(n))) << n;
    EXPECT_FALSE(driver().IsVisible(ClaimBonus(n))) << "no pass: " << n;
    EXPECT_EQ(Marks(Row(n) + "/PremiumRewardGroup"), All(true, false)) << "no pass: locked " << n;
  }
  EXPECT_FALSE(driver().IsVisible(Claim(4)));

  // The last first: the earlier rows stay owed, each pays exactly its own list.
  Wallet expected = start;
  for (int n : {3, 1, 2}) {
    ASSERT_TRUE(ClaimAndClose(Claim(n))) << n;
    expected = expected.Plus(Chapter(n).standardRewards);
    EXPECT_EQ(Wallet::Of(Record()), expected) << "after chapter " << n;
    EXPECT_FALSE(driver().IsVisible(Claim(n))) << n;
  }
  for (int n = 1; n <= 3; ++n) EXPECT_FALSE(driver().Click(Claim(n))) << "paid already: " << n;

  // The pass: its own rewards once, the locks gone, the won chapters' pass claims offered.
  ASSERT_TRUE(driver().Click("PopupRewardPreview/Content/Panel/BtnPurchaseBP"));
  driver().Step(3);
  ASSERT_TRUE(driver().IsVisible("PopupPurchaseBp/Content/Panel/BtnBuy"));
  ASSERT_TRUE(ClaimAndClose("PopupPurchaseBp/Content/Panel/BtnBuy"));
  expected = expected.Plus(Singleton<GameConfigManager>::Instance().SpecialRewardConfig().specialRewards);
  EXPECT_TRUE(Record().battlePass);
  EXPECT_EQ(Wallet::Of(Record()), expected);
  EXPECT_FALSE(driver().IsVisible("PopupPurchaseBp/Content"));
  for (int n = 1; n <= 3; ++n) {
    EXPECT_TRUE(driver().IsVisible(ClaimBonus(n))) << n;
    EXPECT_EQ(Marks(Row(n) + "/PremiumRewardGroup"), All(false, false)) << n;
  }
  EXPECT_FALSE(driver().IsVisible(ClaimBonus(4))) << "not won yet";
  for (int n : {2, 3}) {
    ASSERT_TRUE(ClaimAndClose(ClaimBonus(n))) << n;
    expected = expected.Plus(Chapter(n).premiumRewards);
    EXPECT_EQ(Wallet::Of(Record()), expected) << "after the pass claim of chapter " << n;
  }
  EXPECT_TRUE(driver().IsVisible(ClaimBonus(1))) << "still owed";
  // The pass window, opened again, shows the pass owned.
  ASSERT_TRUE(driver().Click("PopupRewardPreview/Content/Panel/BtnPurchaseBP"));
  driver().Step(2);
  EXPECT_FALSE(driver().IsVisible("PopupPurchaseBp/Content/Panel/BtnBuy"));

  // A kill after any save leaves a record whose claims and wallet agree.
  ASSERT_GE(written.records.size(), 6u);
  for (const UserData& record : written.records)
    EXPECT_EQ(Wallet::Of(record), PaidFor(record, start))
        << "a save with chapters claimed up to " << record.claimProcess.currentChapterRewardClaimed << ", pass "
        << record.battlePass;
}

// Each condition of a chapter's claim, met by every other one: a claim that reaches its handler
// however (a row left over, a tap on a hidden button) pays only what the record owes.
TEST_F(ChapterRewards, AClaimThatIsNotOwedPaysNothingHoweverItArrives) {
  Record().SetCurrentStage(31);  // chapters 1 to 3 won
  OpenFromHome();
  auto row = [&](int n) -> ChapterRewardItem& { return driver().GetComponent<ChapterRewardItem>(Row(n)); };
  auto nothingPaid = [&](const char* what, auto claim) {
    const Wallet before = Wallet::Of(Record());
    const ClaimRewardProcess claims = Record().claimProcess;
    claim();
    driver().Step(5);
    EXPECT_EQ(Wallet::Of(Record()), before) << what;
    EXPECT_EQ(Record().claimProcess.currentChapterRewardClaimed, claims.currentChapterRewardClaimed) << what;
    EXPECT_EQ(Record().claimProcess.currentChapterBonusRewardClaimed, claims.currentChapterBonusRewardClaimed) << what;
    EXPECT_FALSE(Singleton<UIManager>::Instance().GetOpened<PopupReceiveReward>() &&
                 Singleton<UIManager>::Instance().GetOpened<PopupReceiveReward>()->IsShown())
        << what;
  };
  nothingPaid("an unfinished chapter", [&] { row(4).OnClickClaimReward(); });
  nothingPaid("a pass claim without the pass", [&] { row(1).OnClickClaimBonusReward(); });
  ASSERT_TRUE(ClaimAndClose(Claim(1)));
  nothingPaid("a chapter paid already", [&] { row(1).OnClickClaimReward(); });

  ASSERT_TRUE(driver().Click("PopupRewardPreview/Content/Panel/BtnPurchaseBP"));
  driver().Step(3);
  ASSERT_TRUE(ClaimAndClose("PopupPurchaseBp/Content/Panel/BtnBuy"));
  ASSERT_TRUE(Record().battlePass);
  nothingPaid("the pass bought again", [&] { driver().GetComponent<PopupPurchaseBp>("PopupPurchaseBp").PaymentSuccessful(); });
  nothingPaid("an unfinished chapter's pass claim", [&] { row(4).OnClickClaimBonusReward(); });
  ASSERT_TRUE(ClaimAndClose(ClaimBonus(1)));
  nothingPaid("a pass claim paid already", [&] { row(1).OnClickClaimBonusReward(); });
}

TEST_F(ChapterRewards, TheRowsScrollToTheLaterChapters) {
  Record().SetCurrentStage(61);  // chapters 1 to 6 won
  OpenFromHome();
  const std::string list = "PopupRewardPreview/Content/Panel/RewardList";
  EXPECT_EQ(driver().TopObjectAt(driver().ScreenCenter(Claim(6))), nullptr) << "below the view at first";
  const engine::Vector2 from = driver().ScreenCenter(list);
  driver().Drag(from, from + engine::Vector2{0.0f, -700.0f}, 10);
  driver().Step();
  const Wallet before = Wallet::Of(Record());
  ASSERT_TRUE(ClaimAndClose(Claim(6)));
  EXPECT_EQ(Wallet::Of(Record()), before.Plus(Chapter(6).standardRewards));
}

TEST_F(ChapterRewards, TheMouseWheelScrollsTheRowsAndStopsAtTheEnds) {
  Record().SetCurrentStage(61);
  OpenFromHome();
  const std::string list = "PopupRewardPreview/Content/Panel/RewardList";
  const engine::Vector2 over = driver().ScreenCenter(list);
  const float firstRow = driver().ScreenCenter(Claim(1)).y;
  driver().input().InjectScroll(over, {0.0f, 1.0f});  // away: nothing above the first row
  driver().Step(2);
  EXPECT_FLOAT_EQ(driver().ScreenCenter(Claim(1)).y, firstRow) << "clamped at the top";
  // Towards the player, over a row's button (the wheel bubbles up to the list), to the later chapters.
  for (int i = 0; i < 30; ++i) driver().input().InjectScroll(driver().ScreenCenter(Claim(1)), {0.0f, -1.0f});
  driver().Step(2);
  EXPECT_LT(driver().ScreenCenter(Claim(1)).y, firstRow);
  ASSERT_NE(driver().TopObjectAt(driver().ScreenCenter(Claim(6))), nullptr) << "chapter 6 is in view";
  const Wallet before = Wallet::Of(Record());
  ASSERT_TRUE(ClaimAndClose(Claim(6)));
  EXPECT_EQ(Wallet::Of(Record()), before.Plus(Chapter(6).standardRewards));
}

TEST_F(ChapterRewards, KilledRightAfterEachClaimTheGameComesBackWithEachClaimPaidOnce) {
  const Wallet start = Wallet::Of(Record());
  Wallet expected = start;
  // Each claim in its own run, which is killed right after it; a claim made already pays nothing.
  struct Step {
    bool bonus;
    int chapter;
  };
  for (Step step : {Step{false, 2}, Step{true, 3}, Step{false, 2}, Step{false, 1}, Step{true, 3}}) {
    Record().SetCurrentStage(31);  // chapters 1 to 3 won; saved with the claim
    Record().battlePass = true;
    OpenFromHome();
    const ClaimRewardProcess before = Record().claimProcess;
    const bool owed = step.bonus ? !before.IsChapterBonusRewardClaimed(step.chapter)
                                 : !before.IsChapterRewardClaimed(step.chapter);
    const bool paid = ClaimAndClose(step.bonus ? ClaimBonus(step.chapter) : Claim(step.chapter));
    EXPECT_EQ(paid, owed) << "chapter " << step.chapter << (step.bonus ? " pass" : "");
    if (owed) expected = expected.Plus(step.bonus ? Chapter(step.chapter).premiumRewards : Chapter(step.chapter).standardRewards);
    EXPECT_EQ(Wallet::Of(Record()), expected);
    KillAndRestart();
    EXPECT_EQ(Wallet::Of(Record()), expected) << "after the kill";
  }
  const ClaimRewardProcess& claims = Record().claimProcess;
  EXPECT_TRUE(claims.IsChapterRewardClaimed(1));
  EXPECT_TRUE(claims.IsChapterRewardClaimed(2));
  EXPECT_FALSE(claims.IsChapterRewardClaimed(3)) << "never claimed, still owed";
  EXPECT_TRUE(claims.IsChapterBonusRewardClaimed(3));
  EXPECT_FALSE(claims.IsChapterBonusRewardClaimed(1));
}

}  // namespace
