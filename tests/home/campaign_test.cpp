// The campaign as a player meets it: the real home scene in the headless host, the window opened
// from the home's button, real battles fought to their end, and the result window.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "battle/control/battle_event_channel.h"
#include "battle/flow/battle_controller.h"
#include "engine/assets/asset_loader.h"
#include "engine/log/log.h"
#include "engine/render/draw_list.h"
#include "engine/render/renderer.h"
#include "engine/render/sprite_library.h"
#include "engine/storage/prefs_store.h"
#include "engine/ui/text.h"
#include "foundation/data/user_data_json.h"
#include "foundation/data/user_data_manager.h"
#include "foundation/ui/ui_manager.h"
#include "home/popup_battle_result.h"
#include "home/popup_pve.h"
#include "home/reward_item.h"
#include "tests/support/game_boot.h"
#include "tests/support/game_driver.h"
#include "tests/support/home_reads.h"

namespace {

constexpr const char* kCampaignButton = "HomeCanvas/HomeUI/BtnPve";
constexpr const char* kChallenge = "PopupPvE/Content/Panel/BtnChallenge";
constexpr const char* kChapterName = "PopupPvE/Content/Panel/ChapterName";
constexpr const char* kLeave = "BattleUI/LeaveButton";
// Upper bound of 60 * 180 = 10800 steps, so a battle that does not end fails its test instead of
// looping forever.
constexpr int kBattleFrameLimit = 60 * 180;

// The defaulted comparison covers all three amounts, so one check also catches a currency that
// should not have moved.
struct Wallet {
  int64_t gold, food, gem;
  bool operator==(const Wallet&) const = default;
};

// The test framework builds a new fixture for each test, so each one boots its own game and the
// stage or wallet changes of one do not reach the next.
class Campaign : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(test_support::BootGame(driver));
    driver.Step(2);
  }

  // Returns the live record by reference: setting a stage through it changes the running game, not
  // a copy.
  UserData& Record() { return Singleton<UserDataManager>::Instance().GetUserData(); }
  BattleController& Battle() { return Singleton<BattleController>::Instance(); }
  Wallet Owned() {
    const auto& inventory = Record().Inventory;
    return {inventory.GetValue(ItemKey::Gold), inventory.GetValue(ItemKey::Food), inventory.GetValue(ItemKey::Gem)};
  }
  // The record as the store holds it now.
  UserData Saved() { return test_support::StoredRecord(driver); }

  // Clicks the home's button and polls for up to 30 steps, until the window exists, has started
  // and is shown. It returns a reference, so it cannot leave early through an ASSERT; a missing
  // window throws instead, which the framework reports as a failure of the test.
  PopupPvE& OpenCampaign() {
    EXPECT_TRUE(driver.Click(kCampaignButton));
    PopupPvE* window = nullptr;
    EXPECT_TRUE(driver.StepUntil([&] {
      window = Singleton<UIManager>::Instance().GetOpened<PopupPvE>();
      return window && window->started() && window->IsShown();
    }, 30));
    if (!window) throw std::runtime_error("the campaign window did not open");
    return *window;
  }

  // Needs the campaign window on screen, since it clicks that window's button. A failed ASSERT
  // here ends only this helper, not the test that called it.
  void Challenge() {
    ASSERT_TRUE(driver.Click(kChallenge));
    ASSERT_TRUE(Battle().IsRunning());
  }

  // Steps until the battle has ended and the result window shows; null when it does not.
  PopupBattleResult* AwaitResult() {
    PopupBattleResult* result = nullptr;
    // The window is looked up anew at each step because it may not exist until the battle is over.
    // Both conditions must hold in the same step.
    driver.StepUntil([&] {
      result = Singleton<UIManager>::Instance().GetOpened<PopupBattleResult>();
      return !Battle().IsRunning() && result && result->IsShown();
    }, kBattleFrameLimit);
    return result && result->IsShown() ? result : nullptr;
  }

  // The amounts the reward cells under a container show, in order.
  std::vector<std::string> RewardCells(const std::string& group) {
    std::vector<std::string> amounts;
    for (engine::Transform* cell : driver.Get(group).transform().children()) {
      auto* view = cell->gameObject().GetComponent<RewardItem>();
      // Cells marked destroyed can still be among the children, so they are passed over; otherwise
      // a rebuilt list would show old amounts beside the new ones.
      if (!cell->gameObject().IsDestroyed() && view && view->amount) amounts.push_back(view->amount->PlainText());
    }
    return amounts;
  }
  std::vector<std::string> CampaignRewards() { return RewardCells("PopupPvE/Content/Panel/RewardContent"); }
  std::vector<std::string> ResultRewards() { return RewardCells("PopupBattleResult/Content/Panel/RewardGroup"); }

  // Gives the raw text with its colour tags. With no window open it gives an empty text, so a
  // comparison fails instead of reading through null.
  std::string PowerLabel() {
    PopupPvE* window = Singleton<UIManager>::Instance().GetOpened<PopupPvE>();
    return window && window->pveCombatPower ? window->pveCombatPower->text() : "";
  }

  test_support::GameDriver driver;
};

TEST_F(Campaign, TheBattleControllerHoldsTheBuiltInStartChannelItLoadedByName) {
  // Checked first because two null channels would compare equal below.
  ASSERT_TRUE(Battle().battleEventChannel);
  EXPECT_EQ(Battle().battleEventChannel,
            driver.engine().Get<engine::AssetLoader>().LoadResource<BattleEventChannel>("BattleEventChannelSO"));
}

// The expected index is (stage - 1) / 10, held within 0 to 39: stage 10 gives 9 / 10 = 0, stage 11
// gives 1, stage 401 gives 40 and is held at 39, and zero or negative stages give 0.
TEST_F(Campaign, StagesFallIntoChaptersOfTenAndPastTheLastOneTheLastChapterRepeats) {
  PopupPvE& window = OpenCampaign();
  ASSERT_EQ(window.mCampaignConfig.chapterConfigs.size(), 40u);
  struct Case {
    int stage, index;
  };
  // Only the first entry names its type: that is enough to deduce the list's type, and the bare
  // pairs convert to it.
  for (Case c : {Case{1, 0}, {10, 0}, {11, 1}, {20, 1}, {21, 2}, {400, 39}, {401, 39}, {5000, 39}, {0, 0}, {-7, 0}})
    EXPECT_EQ(window.ChapterIndex(c.stage), c.index) << "stage " << c.stage;
}

TEST_F(Campaign, TheStageOpponentsPowerFollowsTheStageAndEveryFifthStageIsHarder) {
  struct Case {
    int stage, power;
  };
  for (Case c : {Case{1, 10334}, {5, 22242}, {10, 30255}, {11, 25007}, {20, 42457}})
    EXPECT_EQ(PopupPvE::StageCombatPower(c.stage), c.power) << "stage " << c.stage;
  // Power does not simply rise with the stage: stage 10 carries the fifth-stage increase, 30255,
  // and stage 11 drops back to 25007.
  EXPECT_GT(PopupPvE::StageCombatPower(10), PopupPvE::StageCombatPower(11));

  // Set before the window opens, so the first opponent it builds is already that of stage 10.
  Record().SetCurrentStage(10);
  PopupPvE& window = OpenCampaign();
  EXPECT_EQ(PowerLabel(), "Power: <color=yellow>30255</color>");
  EXPECT_EQ(window.pveUserCharacterData.id, 0);
  EXPECT_EQ(window.pveUserCharacterData.combatPower, 30255);
  EXPECT_FALSE(window.pveUserCharacterData.CurrentAttribute().isBlank());
}

TEST_F(Campaign, AFreshHeroWinsStageOneOncePaidOnceAndSavedWithTheNextStage) {
  const Wallet before = Owned();
  // Each record the store writes, as it reaches the disk: a kill after any of them keeps that one.
  std::vector<UserData> written;
  engine::PrefsStore& prefs = driver.engine().prefs();
  // The hook reads the record back through the store at each write and keeps a parsed copy. Text
  // that does not parse is left out, which is why the count of whole wins is checked further down.
  prefs.SetBeforeRenameHook([&] {
    if (auto record = UserDataFromJson(prefs.GetString(UserDataManager::USER_DATA)).record) written.push_back(*record);
  });
  OpenCampaign();
  EXPECT_EQ(driver.LabelText(kChapterName), "Chapter 1");
  EXPECT_EQ(PowerLabel(), "Power: <color=yellow>10334</color>");
  EXPECT_EQ(CampaignRewards(), (std::vector<std::string>{"230", "5"}));

  Challenge();
  driver.Step(3);
  EXPECT_FALSE(driver.IsVisible("HomeCanvas/HomeUI"));
  EXPECT_FALSE(driver.IsVisible("PopupPvE"));
  EXPECT_TRUE(driver.IsVisible(kLeave));

  PopupBattleResult* result = AwaitResult();
  ASSERT_NE(result, nullptr) << "the battle did not end with a result";
  EXPECT_TRUE(driver.IsVisible("PopupBattleResult/Content/Panel/PopupWin"));
  EXPECT_FALSE(driver.IsVisible("PopupBattleResult/Content/Panel/PopupLose"));
  EXPECT_EQ(ResultRewards(), (std::vector<std::string>{"230", "5"}));
  EXPECT_TRUE(driver.IsVisible("HomeCanvas/HomeUI"));

  // The chapter pays 230 gold and 5 food; gems must stay as they were.
  const Wallet paid{before.gold + 230, before.food + 5, before.gem};
  EXPECT_EQ(Owned(), paid);
  EXPECT_EQ(Record().CurrentStage(), 2);
  const UserData saved = Saved();
  EXPECT_EQ(saved.CurrentStage(), 2) << "the credit's save holds the advanced stage";
  EXPECT_EQ(saved.Inventory.GetValue(ItemKey::Gold), paid.gold);
  // No save on the way holds part of the win: the stage, the gold and the food come together.
  int wholeWins = 0;
  for (const UserData& record : written) {
    const Wallet held{record.Inventory.GetValue(ItemKey::Gold), record.Inventory.GetValue(ItemKey::Food),
                      record.Inventory.GetValue(ItemKey::Gem)};
    // The stage tells which wallet to expect. A save with stage 2 and the old gold fails, and so
    // does one with stage 1 and the gold already added.
    const bool won = record.CurrentStage() == 2;
    EXPECT_EQ(held, won ? paid : before) << "a save holds stage " << record.CurrentStage() << " with gold "
                                         << held.gold << " and food " << held.food;
    wholeWins += won;
  }
  // Without this, a run that wrote no record at all would pass the loop above unchecked.
  EXPECT_GE(wholeWins, 1);
  // The hook refers to locals of this test, while the store belongs to the fixture's driver and
  // outlives them.
  prefs.SetBeforeRenameHook({});

  // A late second report of the same battle pays nothing more.
  Battle().WinGame(nullptr);
  // Gives a payment that would arrive a step later the time to show up.
  driver.Step(2);
  EXPECT_EQ(Owned(), paid);
  EXPECT_EQ(Record().CurrentStage(), 2);

  // Back on the campaign window: the next stage and its opponent.
  ASSERT_TRUE(driver.Click("PopupBattleResult/Content/Panel/BtnContinue"));
  driver.Step(2);
  EXPECT_TRUE(driver.IsVisible("PopupPvE"));
  EXPECT_EQ(driver.LabelText(kChapterName), "Chapter 2");
  EXPECT_EQ(PowerLabel(), "Power: <color=yellow>" + std::to_string(PopupPvE::StageCombatPower(2)) + "</color>");
}

TEST_F(Campaign, InBattleTheBarsAndNumbersReadLevelAndBothFightersAreInView) {
  OpenCampaign();
  Challenge();
  // Held by reference, so the polling below sees the frame drawn by the latest step.
  const auto& frame = driver.engine().Get<engine::render::Renderer>().lastFrame();
  // Damage numbers are told from other texts by height alone: a text between 200 and 760 counts as
  // one.
  auto numbersShown = [&] {
    for (const auto& item : frame.Items())
      if (item.kind == engine::render::DrawKind::Text && item.rect.y > 200.0f && item.rect.y < 760.0f) return true;
    return false;
  };
  ASSERT_TRUE(driver.StepUntil(numbersShown, kBattleFrameLimit)) << "a hit shows its number";
  int bars = 0, numbers = 0;
  // No step is made after the wait, so this walks the very frame in which the number was found,
  // using the same height band.
  for (const auto& item : frame.Items()) {
    const bool bar = item.sprite && item.sprite->name == "hp_bar_back";
    const bool number = item.kind == engine::render::DrawKind::Text && item.rect.y > 200.0f && item.rect.y < 760.0f;
    if (!bar && !number) continue;
    // Level on the screen: an upright plane seen from above would lean with its place.
    EXPECT_NEAR(item.rotationDeg, 0.0f, 0.5f) << (bar ? "health bar" : "damage number");
    // Wholly on the portrait screen, and big enough to read there.
    EXPECT_GE(item.rect.x, 0.0f);
    EXPECT_LE(item.rect.XMax(), 540.0f);
    if (bar) {
      ++bars;
      EXPECT_GE(item.rect.width, 50.0f);
    } else {
      ++numbers;
      EXPECT_GE(item.rect.height, 18.0f);
    }
  }
  // One bar for each fighter, exactly; several hits may show at once, so the numbers have only a
  // lower limit.
  EXPECT_EQ(bars, 2);
  EXPECT_GE(numbers, 1);
}

TEST_F(Campaign, ALostBattleOrTheLeaveButtonShowsTheLosePanelAndChangesNothing) {
  Record().SetCurrentStage(30);  // far beyond a fresh hero
  const Wallet before = Owned();
  // Read after the stage is set, so a difference later can come only from the battle. Comparing
  // the whole text catches a change in any stored field.
  const std::string storedBefore = driver.engine().prefs().GetString(UserDataManager::USER_DATA);
  OpenCampaign();

  Challenge();
  PopupBattleResult* result = AwaitResult();
  ASSERT_NE(result, nullptr) << "the battle did not end with a result";
  EXPECT_FALSE(driver.IsVisible("PopupBattleResult/Content/Panel/PopupWin"));
  EXPECT_TRUE(driver.IsVisible("PopupBattleResult/Content/Panel/PopupLose"));
  EXPECT_TRUE(ResultRewards().empty());
  EXPECT_EQ(Owned(), before);
  EXPECT_EQ(Record().CurrentStage(), 30);
  EXPECT_EQ(driver.engine().prefs().GetString(UserDataManager::USER_DATA), storedBefore);

  // The result must be dismissed first: the next challenge is clicked on the campaign window.
  ASSERT_TRUE(driver.Click("PopupBattleResult/Content/Panel/BtnContinue"));
  driver.Step(2);
  Record().SetCurrentStage(1);  // a battle the hero would win, left at once
  Challenge();
  driver.Step(5);
  ASSERT_TRUE(driver.Click(kLeave));
  result = AwaitResult();
  ASSERT_NE(result, nullptr);
  EXPECT_TRUE(driver.IsVisible("PopupBattleResult/Content/Panel/PopupLose"));
  EXPECT_FALSE(driver.IsVisible(kLeave));
  EXPECT_EQ(Owned(), before);
  EXPECT_EQ(Record().CurrentStage(), 1);
}

TEST_F(Campaign, TheWindowFollowsTheStageAndTheResultPaysTheChapterJustPlayed) {
  PopupPvE& window = OpenCampaign();
  // Stage 9 to 10 stays in the first chapter: only the label moves.
  Record().SetCurrentStage(9);
  // Moves stage 9 to 10 while the window is open. No step is driven before the reads below, so the
  // window has to follow the change at once.
  Record().PassStage();
  EXPECT_EQ(driver.LabelText(kChapterName), "Chapter 10");
  EXPECT_EQ(CampaignRewards(), (std::vector<std::string>{"230", "5"}));
  EXPECT_EQ(window.userCurrentChapterIndex, 0);

  // Winning stage 10 pays the first chapter's rewards and opens the second chapter's list.
  const Wallet before = Owned();
  Challenge();
  Battle().WinGame(nullptr);  // the challenger falls
  ASSERT_NE(AwaitResult(), nullptr);
  EXPECT_EQ(ResultRewards(), (std::vector<std::string>{"230", "5"}));
  // The record has moved on to stage 11 by now, whose chapter pays 310. Receiving 230 shows that
  // the reward was taken from the chapter of the stage just fought.
  EXPECT_EQ(Owned().gold, before.gold + 230);
  EXPECT_EQ(Record().CurrentStage(), 11);
  EXPECT_EQ(window.userCurrentChapterIndex, 1);
  EXPECT_EQ(CampaignRewards(), (std::vector<std::string>{"310", "6"}));
  EXPECT_EQ(driver.LabelText(kChapterName), "Chapter 11");

  // Past the last stage the campaign goes on with the last chapter's rewards.
  ASSERT_TRUE(driver.Click("PopupBattleResult/Content/Panel/BtnContinue"));
  Record().SetCurrentStage(400);
  const std::vector<GameItem>& last = window.mCampaignConfig.chapterConfigs.back().rewards;
  // Taken afresh, because the win at stage 10 has already added to the gold.
  const int64_t goldBefore = Owned().gold;
  Challenge();
  Battle().WinGame(nullptr);
  ASSERT_NE(AwaitResult(), nullptr);
  EXPECT_EQ(Record().CurrentStage(), 401);
  // Stage 401 would give index 400 / 10 = 40, one past the end of the 40 chapters, so it stays at
  // 39.
  EXPECT_EQ(window.userCurrentChapterIndex, 39);
  EXPECT_EQ(driver.LabelText(kChapterName), "Chapter 401");
  // Must come before the reads of the first reward, which are undefined on an empty list. The key
  // check after it makes sure that the amount compared with the gold is gold.
  ASSERT_FALSE(last.empty());
  ASSERT_EQ(last.front().key, ItemKey::Gold);
  EXPECT_EQ(Owned().gold, goldBefore + last.front().amount);
  EXPECT_EQ(CampaignRewards().size(), last.size());
}

TEST_F(Campaign, ASecondTapWhileTheBattleIsBeingSetUpStartsNoSecondBattle) {
  PopupPvE& window = OpenCampaign();
  // Opened before the first tap, so that the starts of both taps would be recorded.
  engine::LogCapture log;
  Challenge();
  window.OnClickChallenge();  // a second tap that reaches the handler before the window hides
  int starts = 0;
  // Each matching message adds one; the text must match exactly.
  for (const engine::LogRecord& record : log.Records()) starts += record.message == "Start PvE";
  EXPECT_EQ(starts, 1);
  Battle().WinGame(nullptr);
  ASSERT_NE(AwaitResult(), nullptr);
  EXPECT_EQ(Record().CurrentStage(), 2);
}

// Uses no fixture because it needs two games, one after the other. The managers are single
// instances shared by both, so the inner block ends the first game before the second is built, and
// the two values kept outside it carry the result across.
TEST(CampaignAcrossRuns, AWinThenQuitComesBackWithTheNextStageAndTheRewardsPaidOnce) {
  std::string prefs;
  int64_t goldAfterWin = 0;
  {
    test_support::GameDriver first;
    ASSERT_TRUE(test_support::BootGame(first));
    first.Step(2);
    ASSERT_TRUE(first.Click(kCampaignButton));
    first.Step(3);
    ASSERT_TRUE(first.Click(kChallenge));
    ASSERT_TRUE(first.StepUntil([] {
      auto* result = Singleton<UIManager>::Instance().GetOpened<PopupBattleResult>();
      return result && result->IsShown();
    }, kBattleFrameLimit));
    ASSERT_TRUE(first.IsVisible("PopupBattleResult/Content/Panel/PopupWin"));
    goldAfterWin = Singleton<UserDataManager>::Instance().GetUserData().Inventory.GetValue(ItemKey::Gold);
    first.engine().NotifyQuit();  // the window is closed right away
    // Read after the quit notice, so whatever the game writes on quitting is included.
    prefs = first.SavedPrefs();
  }
  // Stops here if nothing was stored, instead of failing later with a misleading stage or gold
  // amount.
  ASSERT_FALSE(prefs.empty());

  test_support::GameDriver::Options again;
  again.prefsFile = prefs;
  test_support::GameDriver second(again);
  ASSERT_TRUE(test_support::BootGame(second));
  second.Step(2);
  UserData& record = Singleton<UserDataManager>::Instance().GetUserData();
  EXPECT_EQ(record.CurrentStage(), 2);
  // Equal gold rules out both a lost reward and a second payment while loading.
  EXPECT_EQ(record.Inventory.GetValue(ItemKey::Gold), goldAfterWin);
  ASSERT_TRUE(second.Click(kCampaignButton));
  second.Step(3);
  EXPECT_EQ(second.LabelText(kChapterName), "Chapter 2");
}

}  // namespace
