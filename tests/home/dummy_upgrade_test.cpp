// The dummy upgrade as a player meets it: the window opened from the home's button, coins paid,
// the countdown, speed-ups, and the game killed and started again under a later clock.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/services/ad_network.h"
#include "engine/storage/prefs_store.h"
#include "engine/time/clock.h"
#include "engine/render/text_layout.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "foundation/core/game_config_manager.h"
#include "foundation/data/user_data_json.h"
#include "foundation/data/user_data_manager.h"
#include "foundation/services/ads_manager.h"
#include "foundation/ui/toast.h"
#include "foundation/ui/ui_manager.h"
#include "home/upgrade_manager.h"
#include "tests/support/frame_picture.h"
#include "tests/support/game_boot.h"
#include "tests/support/game_driver.h"
#include "tests/support/home_reads.h"

namespace {

using engine::DateTime;
using engine::DateTimeKind;

constexpr const char* kUpgradeButton = "HomeCanvas/HomeUI/BtnUpgradeDummy";
constexpr const char* kDummyLevel = "HomeCanvas/HomeUI/DummyLevel/Text";
constexpr const char* kStart = "UpgradeManager/Content/Panel/BtnStartUpgrade";
constexpr const char* kCountdown = "UpgradeManager/Content/Panel/DelayCountTime";
constexpr const char* kTitle = "UpgradeManager/Content/Panel/TimeTitle";
constexpr const char* kSpeedPanel = "UpgradeManager/Content/Panel/SpeedPopup";
constexpr const char* kUseItem = "UpgradeManager/Content/Panel/SpeedPopup/BtnUseItem";
constexpr const char* kWatchAd = "UpgradeManager/Content/Panel/SpeedPopup/BtnWatchAds";
// A prefix that ends in a slash: a label's name is appended to it, so the table object itself is
// looked up by its path written out without the slash.
constexpr const char* kRates = "UpgradeManager/Content/Panel/Rates/";
// The boot's day, 10:00 UTC.
const DateTime kStartUtc(2026, 3, 4, 10, 0, 0, DateTimeKind::Utc);

// The live record in memory, which may be ahead of the store; checks that something was saved read
// Stored instead.
UserData& Record() { return Singleton<UserDataManager>::Instance().GetUserData(); }
// Indexed by the zero-based dummy level, while the screen shows level + 1: row 0 holds the price
// and delay for going from "Lv. 1" to "Lv. 2".
const std::vector<StaticEnemyData>& Rows() { return Singleton<GameConfigManager>::Instance().DummyConfig().dummyConfig; }
int64_t Owned(ItemKey key) { return Record().Inventory.GetValue(key); }

// The record as the store holds it now.
UserData Stored(test_support::GameDriver& driver) { return test_support::StoredRecord(driver); }

// Replaces the running game's clock, so it is called after the boot and before the window opens,
// which is when a stored end is compared with the time.
void SetClock(test_support::GameDriver& driver, const DateTime& utc, int offsetMinutes) {
  driver.engine().SetClock(std::make_unique<engine::ManualClock>(utc, offsetMinutes));
}

// Clicks the home button and polls up to 60 frames until the window is shown and has its user
// data. The reference belongs to the running game and must not be kept past its driver.
UpgradeManager& OpenUpgrade(test_support::GameDriver& driver) {
  EXPECT_TRUE(driver.Click(kUpgradeButton));
  UpgradeManager* window = nullptr;
  EXPECT_TRUE(driver.StepUntil([&] {
    window = Singleton<UIManager>::Instance().GetOpened<UpgradeManager>();
    return window && window->IsShown() && window->userData;
  }, 60));
  driver.Step();
  // ASSERT macros cannot be used in a function that returns a value, and a failed EXPECT carries
  // on, so the throw stops a null pointer from being dereferenced below.
  if (!window) throw std::runtime_error("the upgrade window did not open");
  return *window;
}

// The cost label as written, colour tags included.
std::string CostMarkup(test_support::GameDriver& driver) {
  return driver.GetComponent<engine::ui::Text>("UpgradeManager/Content/Panel/CoinRequirement").text();
}

using test_support::ShownToast;

// A kill right after the start: the store already holds the coins spent, the end and the flag.
std::string StartAndKill(const DateTime& startUtc, int offsetMinutes) {
  // The driver is local, so the game is gone when the function returns and just the saved text is
  // left; callers boot their own driver from it.
  test_support::GameDriver first;
  EXPECT_TRUE(test_support::BootGame(first));
  first.Step(2);
  SetClock(first, startUtc, offsetMinutes);
  OpenUpgrade(first);
  EXPECT_TRUE(first.Click(kStart));
  first.Step();
  const UserData stored = Stored(first);
  EXPECT_TRUE(stored.isUpgrade);
  // The stored end is checked as local wall-clock time: a start at 10:00:00 UTC with an offset of
  // 60 minutes adds 60 + 3600 seconds, giving 11:01:00.
  EXPECT_EQ(stored.timeEndUpgrade, DateTime(startUtc.Ticks()).AddSeconds(60 + 60.0 * offsetMinutes));
  // A new game starts with 1000 coins and the first row costs 100, so 900 must already be in the
  // store.
  EXPECT_EQ(stored.Inventory.GetValue(ItemKey::Gold), 1000 - Rows()[0].price.amount);
  return first.SavedPrefs();  // no quit: the process dies here
}

TEST(DummyUpgrade, TheWindowShowsBothLevelsTheDelayAndTheCostAndAStartPaysAndRuns) {
  test_support::GameDriver driver;
  ASSERT_TRUE(test_support::BootGame(driver));
  driver.Step(2);
  OpenUpgrade(driver);
  EXPECT_EQ(driver.LabelText(std::string(kRates) + "CurrentLevel"), "Current Level: 1");
  EXPECT_EQ(driver.LabelText(std::string(kRates) + "NextLevel"), "Next level: 2");
  EXPECT_EQ(driver.LabelText(std::string(kRates) + "CurrentRate0"), "74%");
  EXPECT_EQ(driver.LabelText(std::string(kRates) + "NextRate1"), "29%");
  EXPECT_EQ(driver.LabelText(kCountdown), "00:01:00");
  EXPECT_EQ(driver.LabelText(kTitle), UpgradeManager::kTimeRequire);
  EXPECT_EQ(CostMarkup(driver), "<color=#98FFFD>1000/100</color>");
  EXPECT_FALSE(driver.IsVisible(kSpeedPanel));

  ASSERT_TRUE(driver.Click(kStart));
  driver.Step();
  EXPECT_EQ(Owned(ItemKey::Gold), 900);
  EXPECT_FALSE(driver.IsVisible(kStart));
  EXPECT_TRUE(driver.IsVisible(kSpeedPanel));
  EXPECT_EQ(driver.LabelText(kTitle), UpgradeManager::kTimeLeft);
  // The extra 0.2 s keeps the check clear of the moment when the label turns from 51 to 50.
  driver.AdvanceSeconds(10.2f);
  EXPECT_EQ(driver.LabelText(kCountdown), "00:00:50");
  // The picture includes the countdown, so it matches only at 50 seconds left; changing the
  // advance above means a new reference picture.
  EXPECT_TRUE(test_support::FrameMatchesReference(driver, "tests/home/golden/upgrade_window.png"));

  // The countdown runs on while the window is hidden, and the level rises once.
  ASSERT_TRUE(driver.Click("UpgradeManager/Content/Panel/BtnClose"));
  // Together with the 10.2 s above this makes 61.2 s, just past the 60 s delay. The level becomes
  // 1 in the record and "Lv. 2" on the label.
  driver.AdvanceSeconds(51.0f);
  EXPECT_EQ(Record().DummyLevel(), 1);
  EXPECT_FALSE(Record().UpgradeTracking());
  EXPECT_EQ(driver.LabelText(kDummyLevel), "Lv. 2");
  EXPECT_EQ(Stored(driver).dummyLevel, 1) << "completion saves at once";
  EXPECT_FALSE(Stored(driver).isUpgrade);
  // More time after the end shows that completion is not repeated by later ticks.
  driver.AdvanceSeconds(5.0f);
  EXPECT_EQ(Record().DummyLevel(), 1);
  // The next upgrade starts from the new level's full delay.
  OpenUpgrade(driver);
  // 183 seconds, the delay of row 1, in place of row 0's 60.
  EXPECT_EQ(driver.LabelText(kCountdown), "00:03:03");
  EXPECT_TRUE(driver.IsVisible(kStart));
}

// The rates table as drawn in windows of other sizes than the canvas: glyphs measured at the
// window's own pixel size are wider or narrower, and a title that wraps there loses its number
// (the second line falls below the label). Every label keeps clear of the table's edges.
TEST(DummyUpgrade, TheRatesTableShowsEveryLabelWholeAndInsideInEveryWindowSize) {
  for (engine::Vector2 size : {engine::Vector2{540.0f, 960.0f}, engine::Vector2{417.0f, 743.0f},
                               engine::Vector2{513.0f, 912.0f}, engine::Vector2{360.0f, 640.0f}}) {
    SCOPED_TRACE(std::to_string(size.x) + " x " + std::to_string(size.y));
    test_support::GameDriver::Options options;
    options.screenSize = size;
    test_support::GameDriver driver(options);
    ASSERT_TRUE(test_support::BootGame(driver));
    OpenUpgrade(driver);
    auto& table = driver.GetComponent<engine::ui::RectTransform>("UpgradeManager/Content/Panel/Rates");
    const engine::Rect area = table.ScreenRect();
    // Six canvas units turned into screen pixels by the table's own scale: a table 400 units wide
    // drawn 200 pixels wide would give a margin of 3 pixels.
    const float margin = 6.0f * area.width / table.rect().width;
    for (engine::Transform* child : table.transform().children()) {
      auto* label = child->gameObject().GetComponent<engine::ui::Text>();
      if (!label) continue;
      const std::string name = child->gameObject().name();
      engine::ui::RectTransform& box = label->rectTransform();
      const engine::Rect onScreen = box.ScreenRect();
      // The label is laid out at its on-screen size, with the ratio of screen height to canvas
      // height as the scale, because the wrapping under test depends on glyphs measured at that
      // size.
      const auto layout = label->Layout({onScreen.width, onScreen.height}, onScreen.height / box.rect().height, 1.0f);
      std::string drawn;
      for (const engine::render::TextRun& run : layout->runs) {
        drawn += run.text;
        EXPECT_GE(onScreen.x + run.offset.x, area.x + margin) << name << " touches the table's left edge";
        EXPECT_LE(onScreen.x + run.offset.x + run.width, area.x + area.width - margin) << name << " touches the right edge";
      }
      // Text that did not fit is absent from the runs, so joining them and comparing with the full
      // text finds it. Spaces are removed on both sides so that the place where a line or run
      // breaks does not matter.
      std::string whole = label->PlainText();
      std::erase(drawn, ' ');
      std::erase(whole, ' ');
      EXPECT_EQ(drawn, whole) << name;
    }
  }
}

// Three runs share one history: the first starts the upgrade and dies, the second completes it,
// and the third boots from the second's save to show that the completion is not paid again.
TEST(DummyUpgrade, AnUpgradeKilledRightAfterItsStartCompletesOnceWhenTheWindowOpensUnderALaterClock) {
  const std::string prefs = StartAndKill(kStartUtc, 60);
  ASSERT_FALSE(prefs.empty());
  std::string afterCompletion;
  {
    test_support::GameDriver::Options options;
    options.prefsFile = prefs;
    test_support::GameDriver second(options);
    ASSERT_TRUE(test_support::BootGame(second));
    second.Step(2);
    // 180 seconds after the start, well past the 60 s delay. The clock moves after the boot, so
    // the level is still 0 until the window opens.
    SetClock(second, kStartUtc.AddSeconds(180), 60);
    EXPECT_EQ(Record().DummyLevel(), 0) << "the end is looked at when the window opens";
    OpenUpgrade(second);
    EXPECT_EQ(Record().DummyLevel(), 1);
    EXPECT_EQ(second.LabelText(kDummyLevel), "Lv. 2");
    EXPECT_EQ(Owned(ItemKey::Gold), 900);
    EXPECT_EQ(Stored(second).dummyLevel, 1);
    EXPECT_FALSE(Stored(second).isUpgrade);
    ASSERT_TRUE(second.Click("UpgradeManager/Content/Panel/BtnClose"));
    // A second opening in the same run goes through the check of the end again and must find
    // nothing left to complete.
    OpenUpgrade(second);
    second.AdvanceSeconds(3.0f);
    EXPECT_EQ(Record().DummyLevel(), 1);
    afterCompletion = second.SavedPrefs();
  }
  test_support::GameDriver::Options options;
  options.prefsFile = afterCompletion;
  test_support::GameDriver third(options);
  ASSERT_TRUE(test_support::BootGame(third));
  third.Step(2);
  SetClock(third, kStartUtc.AddSeconds(600), 60);
  OpenUpgrade(third);
  EXPECT_EQ(Record().DummyLevel(), 1) << "a finished upgrade pays nothing more";
}

// The end is an instant: a daylight-saving shift between the runs moves nothing, and an end that
// has come (or is now) completes at the opening.
TEST(DummyUpgrade, ARestartReadsTheEndAsAnInstantWhateverTheLocalOffsetIsNow) {
  // The start is 10:00 UTC at offset 60, so the end is 11:01:00 local. Thirty seconds later at
  // offset 120 the local clock reads 12:00:30, past that as plain wall time, and at offset 0 it
  // reads 10:00:30, over an hour short; both must still show 30 seconds left. The row at exactly
  // 60 seconds fixes the boundary: an end equal to now is done.
  const struct {
    int secondsLater;
    int offsetAfter;
    bool done;
    const char* countdown;
  } cases[] = {
      {30, 120, false, "00:00:30"},
      {30, 0, false, "00:00:30"},
      {60, 60, true, nullptr},
      {3600, 120, true, nullptr},
  };
  // One saved text serves every case, and each case boots its own game from it, so a completion in
  // one does not reach the next.
  const std::string prefs = StartAndKill(kStartUtc, 60);
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.secondsLater << " s later at offset " << c.offsetAfter);
    test_support::GameDriver::Options options;
    options.prefsFile = prefs;
    test_support::GameDriver again(options);
    ASSERT_TRUE(test_support::BootGame(again));
    again.Step(2);
    SetClock(again, kStartUtc.AddSeconds(c.secondsLater), c.offsetAfter);
    OpenUpgrade(again);
    EXPECT_EQ(Record().DummyLevel(), c.done ? 1 : 0);
    EXPECT_EQ(again.IsVisible(kSpeedPanel), !c.done);
    // Finished cases carry a null countdown, because the label then no longer belongs to the run
    // that was started.
    if (c.countdown) {
      EXPECT_EQ(again.LabelText(kCountdown), c.countdown);
    }
  }
}

// A booted game with its clock at 10:00 UTC and offset 0, so that stored ends can be compared
// directly with kStartUtc plus seconds. GoogleTest builds a new fixture for each test, so every
// test has its own game.
class DummyUpgradeRunning : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(test_support::BootGame(driver));
    driver.Step(2);
    SetClock(driver, kStartUtc, 0);
  }
  engine::AdNetwork& Network() { return driver.engine().Get<engine::AdNetwork>(); }
  // Read from the store, not from memory, so a speed-up that changed the live record without
  // saving it would fail the checks.
  DateTime StoredEnd() { return Stored(driver).timeEndUpgrade; }
  // The advertisement on screen runs to its end, pays and is closed.
  void FinishAdvertisement() {
    Network().SkipToEnd();
    // A failed ASSERT leaves just this helper, not the test that called it, which is why callers
    // wrap the call in ASSERT_NO_FATAL_FAILURE.
    ASSERT_TRUE(Network().WaitUntilIdle());
    driver.Step(2);
    Network().Close();
    driver.Step(2);
  }
  // In the open window, a first upgrade starts and an advertisement for it is still playing when
  // the upgrade completes.
  void StartAndWatchPastTheEnd() {
    // Needs the window open at level 0 with the price in the wallet. Callers first raise
    // watchSeconds far above the 61 s advanced here, so that the advertisement outlasts the 60 s
    // upgrade.
    ASSERT_TRUE(driver.Click(kStart));
    ASSERT_TRUE(driver.StepUntil([&] { return Singleton<AdsManager>::Instance().HasRewardedAd(); }, 600));
    ASSERT_TRUE(driver.Click(kWatchAd));
    driver.Step();
    ASSERT_TRUE(Network().IsShowing());
    driver.AdvanceSeconds(61.0f);
    ASSERT_EQ(Record().DummyLevel(), 1);
  }

  test_support::GameDriver driver;
};

TEST_F(DummyUpgradeRunning, EachSpeedUpShortensTheRunOnceAndIsSavedAndRunsPastZeroCompleteAtTheNextTick) {
  Record().dummyLevel = 9;  // a long upgrade: 2407 s, 570 s per speed-up
  const StaticEnemyData& row = Rows()[9];
  ASSERT_EQ(row.DelayTime(), 2407);
  ASSERT_EQ(row.speedUpTime, 570);
  // The advertisement is awaited before the start, so the frames spent waiting do not eat into the
  // countdown checked below.
  ASSERT_TRUE(driver.StepUntil([&] { return Singleton<AdsManager>::Instance().HasRewardedAd(); }, 600));
  UpgradeManager& window = OpenUpgrade(driver);
  ASSERT_TRUE(driver.Click(kStart));
  driver.Step();
  const DateTime end = StoredEnd();
  // The match is exact, so the frames stepped since SetUp must not have moved the manual clock;
  // the countdown label runs on frame time.
  EXPECT_EQ(end, kStartUtc.AddSeconds(2407));
  EXPECT_EQ(driver.LabelText(kCountdown), "00:40:07");

  const int64_t stones = Owned(ItemKey::Stone);
  ASSERT_TRUE(driver.Click(kUseItem));
  EXPECT_EQ(Owned(ItemKey::Stone), stones - row.speedUpPrice.amount);
  // 2407 - 570 = 1837 seconds; the advertisement below takes another 570 and leaves 1267, shown as
  // 00:21:07.
  EXPECT_EQ(driver.LabelText(kCountdown), "00:30:37");
  EXPECT_EQ(StoredEnd(), end.AddSeconds(-570)) << "the new end is in the item's save";

  ASSERT_TRUE(driver.Click(kWatchAd));
  driver.Step();
  ASSERT_TRUE(Network().IsShowing());
  ASSERT_NO_FATAL_FAILURE(FinishAdvertisement());
  EXPECT_EQ(StoredEnd(), end.AddSeconds(-1140));
  EXPECT_EQ(driver.LabelText(kCountdown), "00:21:07");
  EXPECT_EQ(Record().DummyLevel(), 9);

  // Three more items take the countdown below zero: it shows zero and completes within a second.
  for (int i = 0; i < 3; ++i) ASSERT_TRUE(driver.Click(kUseItem));
  EXPECT_EQ(driver.LabelText(kCountdown), "00:00:00");
  EXPECT_EQ(Record().DummyLevel(), 9);
  driver.AdvanceSeconds(1.1f);
  EXPECT_EQ(Record().DummyLevel(), 10);
  EXPECT_FALSE(window.running());
  // 2804 seconds, the full delay of row 10: the 443 seconds of overshoot are not carried into the
  // next upgrade.
  EXPECT_EQ(driver.LabelText(kCountdown), "00:46:44");
}

TEST_F(DummyUpgradeRunning, AnAdvertisementRewardThatArrivesAfterCompletionChangesNothing) {
  engine::AdNetworkSettings settings = Network().settings();
  settings.watchSeconds = 1000.0f;  // the player is still watching when the upgrade ends
  Network().SetSettings(settings);
  OpenUpgrade(driver);
  ASSERT_NO_FATAL_FAILURE(StartAndWatchPastTheEnd());
  const DateTime end = StoredEnd();
  const std::string idle = driver.LabelText(kCountdown);
  EXPECT_EQ(idle, "00:03:03");

  ASSERT_NO_FATAL_FAILURE(FinishAdvertisement());
  // Completion leaves the old end in the record, so a late reward that still subtracted its time
  // would show here, in the store or in the live record.
  EXPECT_EQ(StoredEnd(), end);
  EXPECT_EQ(Record().GetDateTime(), end);
  EXPECT_EQ(driver.LabelText(kCountdown), idle) << "the next upgrade keeps its full delay";
  EXPECT_EQ(Record().DummyLevel(), 1);
}

TEST_F(DummyUpgradeRunning, ARewardWatchedForOneUpgradeDoesNotShortenTheNext) {
  engine::AdNetworkSettings settings = Network().settings();
  settings.watchSeconds = 1000.0f;
  Network().SetSettings(settings);
  // Enough coins for the second upgrade as well, so that it really starts and there is a running
  // countdown the old reward could wrongly shorten.
  Record().Inventory.GetItemByKey(ItemKey::Gold)->amount = 1'000'000;
  UpgradeManager& window = OpenUpgrade(driver);
  ASSERT_NO_FATAL_FAILURE(StartAndWatchPastTheEnd());
  window.StartUpgrade();  // the next upgrade runs before the old advertisement's reward comes
  driver.Step();
  ASSERT_TRUE(Record().UpgradeTracking());
  const DateTime end = StoredEnd();
  const std::string countdown = driver.LabelText(kCountdown);

  ASSERT_NO_FATAL_FAILURE(FinishAdvertisement());
  EXPECT_EQ(StoredEnd(), end);
  // The label shows whole seconds, so the few frames stepped while the advertisement finishes must
  // not carry it into the next one.
  EXPECT_EQ(driver.LabelText(kCountdown), countdown);
}

// Taps that reach a handler when it does not apply (a hidden button, a second tap) change nothing.
TEST_F(DummyUpgradeRunning, AStartWhileRunningASpeedUpWhileIdleAndASecondCompletionChangeNothing) {
  UpgradeManager& window = OpenUpgrade(driver);
  const int64_t stones = Owned(ItemKey::Stone);
  // Called directly because the speed-up panel is hidden while nothing runs, so a click could not
  // reach the handler.
  window.UseItem();  // nothing runs
  driver.Step();
  EXPECT_EQ(Owned(ItemKey::Stone), stones);
  EXPECT_FALSE(Record().UpgradeTracking());

  const int64_t gold = Owned(ItemKey::Gold);
  ASSERT_TRUE(driver.Click(kStart));
  const DateTime end = StoredEnd();
  window.StartUpgrade();  // a second start while the first runs
  driver.Step();
  // One price is gone, not two: the second start neither charges again nor moves the end.
  EXPECT_EQ(Owned(ItemKey::Gold), gold - Rows()[0].price.amount);
  EXPECT_EQ(StoredEnd(), end);

  driver.AdvanceSeconds(61.0f);
  ASSERT_EQ(Record().DummyLevel(), 1);
  window.OnUpgradeDone();  // completion reached a second time
  EXPECT_EQ(Record().DummyLevel(), 1);
  EXPECT_EQ(Stored(driver).dummyLevel, 1);
}

TEST_F(DummyUpgradeRunning, TooFewCoinsGiveTheToastAndChangeNothing) {
  Record().Inventory.GetItemByKey(ItemKey::Gold)->amount = Rows()[0].price.amount - 1;
  OpenUpgrade(driver);
  // With too few coins the amount owned is red and the price white; with enough, one colour covers
  // both numbers.
  EXPECT_EQ(CostMarkup(driver),
            "<color=#FF0000>99</color>/<color=#FFFFFF>100</color>");
  // The 99 coins were set in memory without a save, so a refused start that saved anything would
  // put them in the store and make the texts differ.
  const std::string before = driver.SavedPrefs();
  ASSERT_TRUE(driver.Click(kStart));
  driver.Step(3);
  EXPECT_EQ(ShownToast(driver), UpgradeManager::kNotEnoughCoins);
  EXPECT_EQ(Owned(ItemKey::Gold), Rows()[0].price.amount - 1);
  EXPECT_FALSE(Record().UpgradeTracking());
  EXPECT_TRUE(driver.IsVisible(kStart));
  EXPECT_EQ(driver.SavedPrefs(), before);
}

// The last row still has drop rates to show but no level after it, so the next-level labels read
// MAX or stay empty.
TEST_F(DummyUpgradeRunning, AtTheTablesLastLevelThereIsNothingToBuy) {
  const int last = static_cast<int>(Rows().size()) - 1;
  Record().dummyLevel = last;
  // A full wallet rules out a lack of coins as the reason for the refusal.
  Record().Inventory.GetItemByKey(ItemKey::Gold)->amount = 1'000'000;
  UpgradeManager& window = OpenUpgrade(driver);
  EXPECT_FALSE(driver.IsVisible(kStart));
  EXPECT_EQ(driver.LabelText(std::string(kRates) + "NextLevel"), "Next level: MAX");
  EXPECT_EQ(driver.LabelText(std::string(kRates) + "NextRate0"), "");
  EXPECT_NE(driver.LabelText(std::string(kRates) + "CurrentRate0"), "");
  // The button is hidden, so the handler is called directly to show that it refuses by itself.
  window.StartUpgrade();
  driver.Step();
  EXPECT_EQ(Owned(ItemKey::Gold), 1'000'000);
  EXPECT_FALSE(Record().UpgradeTracking());
  EXPECT_EQ(Record().DummyLevel(), last);
}

}  // namespace
