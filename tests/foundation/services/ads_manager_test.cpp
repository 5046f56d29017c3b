// The advertising wrapper over the threaded network stand-in: start-up and its logs, retries,
// interstitial counting, rewards paid once on the main thread, the toast when no video is ready.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "engine/log/log.h"
#include "foundation/ui/toast.h"
#include "tests/foundation/services/foundation_services_scene.h"

namespace {

// The log lines the wrapper writes (every one starts with one of these), in order.
std::vector<std::string> AdLines(const engine::LogCapture& log) {
  // Records are matched by how they begin, because several of these lines end in text that varies,
  // such as a response ID. Upper and lower case count as different, so both spellings are listed.
  static const char* const kStarts[] = {"Loading the", "Interstitial ad", "Interstitial Ad", "interstitial ad",
                                        "Rewarded ad", "Rewarded Ad", "Showing interstitial"};
  std::vector<std::string> lines;
  for (const auto& record : log.Records())
    for (const char* start : kStarts)
      if (record.message.rfind(start, 0) == 0) {
        lines.push_back(record.message);
        // One record can match at most once, which keeps the number of lines equal to the number
        // of records.
        break;
      }
  return lines;
}

// Compares the whole message and ignores the level, so lines logged as errors are counted too.
int CountLines(const engine::LogCapture& log, const std::string& line) {
  int count = 0;
  for (const auto& record : log.Records())
    if (record.message == line) ++count;
  return count;
}

class AdsTest : public FoundationServicesTest {
 protected:
  // Up to both ads loaded (or the first loads failed).
  void BootAndLoad() {
    // Boot only builds the scene. LoadRecord then runs the first frames, and 0.6 s outlasts the
    // 0.5 s load delay that Boot sets.
    Boot();
    LoadRecord();
    Seconds(0.6f);
  }
  // Shows the held interstitial to its close and waits for the next one to load.
  void CloseAndReload() {
    ASSERT_TRUE(network().IsShowing());
    network().Close();
    ASSERT_TRUE(FramesUntil([&] { return !network().IsShowing() && ads().HasInterstitialAd(); }));
    Seconds(0.6f);
  }

  // Exists before the test body calls Boot, so the start-up lines are captured as well.
  engine::LogCapture log;
};

TEST_F(AdsTest, StartUpInitialisesTheNetworkThenLoadsTheInterstitialThenTheRewardedAd) {
  BootAndLoad();
  EXPECT_EQ(ads().interId, "hero-trainer-interstitial") << "the editor values come from data/config/ads.json";
  EXPECT_EQ(ads().videoId, "hero-trainer-rewarded");
  EXPECT_EQ(ads().coutPerShow, 2);
  // Both requests go out before either is answered, so the two loading lines come first and the
  // two results follow in the same order.
  std::vector<std::string> lines = AdLines(log);
  ASSERT_EQ(lines.size(), 4u);
  EXPECT_EQ(lines[0], "Loading the interstitial ad.");
  EXPECT_EQ(lines[1], "Loading the rewarded ad.");
  EXPECT_EQ(lines[2].rfind("Interstitial ad loaded with response : Response ID: ", 0), 0u) << lines[2];
  EXPECT_NE(lines[2].find("Ad unit: hero-trainer-interstitial"), std::string::npos) << lines[2];
  EXPECT_EQ(lines[3].rfind("Rewarded ad loaded with response : Response ID: ", 0), 0u) << lines[3];
  EXPECT_TRUE(ads().HasInterstitialAd());
  EXPECT_TRUE(ads().HasRewardedAd());
}

TEST_F(AdsTest, AFailedLoadIsRetriedTenSecondsLaterUntilOneLoads) {
  // Set before Boot, which reads these settings back and changes only the two delays, so the
  // failure count survives.
  engine::AdNetworkSettings settings = network().settings();
  settings.failNextLoads = 3;  // the interstitial, the rewarded ad, then the interstitial's first retry
  network().SetSettings(settings);
  BootAndLoad();
  EXPECT_TRUE(log.ContainsError("interstitial ad failed to load an ad with error : No fill."));
  EXPECT_TRUE(log.ContainsError("Rewarded ad failed to load an ad with error : No fill."));
  EXPECT_FALSE(ads().HasInterstitialAd());

  // Both loads have already failed by now. Nine more seconds are still short of the retry, and the
  // one after them reaches it.
  Seconds(9.0f);
  EXPECT_EQ(CountLines(log, "Loading the interstitial ad."), 1) << "not before 10 s";
  Seconds(1.0f);
  EXPECT_EQ(CountLines(log, "Loading the interstitial ad."), 2);
  EXPECT_EQ(CountLines(log, "Loading the rewarded ad."), 2);
  Seconds(0.6f);
  // The third failure went to the interstitial's retry, so the rewarded ad's retry loaded. The
  // interstitial needs another 10 s wait.
  EXPECT_FALSE(ads().HasInterstitialAd()) << "the retry failed too";
  EXPECT_TRUE(ads().HasRewardedAd());
  Seconds(10.0f);
  EXPECT_EQ(CountLines(log, "Loading the interstitial ad."), 3);
  Seconds(0.6f);
  EXPECT_TRUE(ads().HasInterstitialAd());
  EXPECT_EQ(CountLines(log, "Loading the rewarded ad."), 2) << "a loaded ad is not retried";
}

// A limit and the outcome of each offer in turn. With a limit of 2, the first two offers are only
// counted and the third shows.
struct CountCase {
  int coutPerShow;
  std::vector<bool> shownAt;  // per eligible offer
};

TEST(AdsCounting, AnInterstitialShowsOnEveryNPlusOnethEligibleOffer) {
  for (const CountCase& c : {CountCase{2, {false, false, true, false, false, true}},
                             CountCase{0, {true, true, true}},
                             CountCase{1, {false, true, false, true}}}) {
    SCOPED_TRACE("coutPerShow " + std::to_string(c.coutPerShow));
    // A new game per case, because the count and the loaded ads live in its managers and would
    // carry over.
    ServicesGame game;
    game.Boot();
    game.ads().coutPerShow = c.coutPerShow;
    game.LoadRecord();
    game.Seconds(0.6f);
    // Starts after the first load, so the totals below cover only what the offers caused.
    engine::LogCapture offers;
    for (size_t offer = 0; offer < c.shownAt.size(); ++offer) {
      ASSERT_TRUE(game.ads().HasInterstitialAd());
      game.ads().ShowInterstitialAd();
      // The frame first waits until the network's thread has nothing left to do, so the answer of
      // IsShowing is settled when it is read.
      game.Frame();
      EXPECT_EQ(game.network().IsShowing(), c.shownAt[offer]) << "offer " << offer + 1;
      if (c.shownAt[offer]) {
        EXPECT_EQ(game.ads().totalShow, 0);
        game.network().Close();
        ASSERT_TRUE(game.FramesUntil([&] { return !game.network().IsShowing(); }));
        // Showing used up the ad. This wait lets its replacement load, so that the next offer is
        // eligible again.
        game.Seconds(0.6f);
      }
    }
    EXPECT_EQ(CountLines(offers, "Showing interstitial ad."),
              static_cast<int>(std::count(c.shownAt.begin(), c.shownAt.end(), true)));
    EXPECT_EQ(CountLines(offers, "Interstitial Ad full screen content closed."),
              static_cast<int>(std::count(c.shownAt.begin(), c.shownAt.end(), true)));
  }
}

TEST_F(AdsTest, OffersWithoutAReadyAdOrToAPremiumMemberAreNotCountedAndShowNothing) {
  Boot();
  LoadRecord();
  // The 0.5 s load delay has not passed yet, so there is no ad to show and the offer is refused
  // without being counted.
  ads().ShowInterstitialAd();
  EXPECT_TRUE(log.ContainsError("Interstitial ad is not ready yet."));
  EXPECT_EQ(ads().totalShow, 0);

  Seconds(0.6f);
  ads().ShowInterstitialAd();
  ads().ShowInterstitialAd();
  EXPECT_EQ(ads().totalShow, 2);
  Record().premiumMember = true;
  for (int i = 0; i < 3; ++i) ads().ShowInterstitialAd();
  Frame();
  EXPECT_EQ(ads().totalShow, 2);
  EXPECT_FALSE(network().IsShowing());
  // One line from the offer made before the load and three from the premium member's offers.
  EXPECT_EQ(CountLines(log, "Interstitial ad is not ready yet."), 4);

  Record().premiumMember = false;
  ads().ShowInterstitialAd();
  Frame();
  EXPECT_TRUE(network().IsShowing()) << "the count went on from 2";
  // The show set the count back to 0, and this refused offer leaves it there.
  ads().ShowInterstitialAd();
  EXPECT_EQ(CountLines(log, "Interstitial ad is not ready yet."), 5) << "a showing ad cannot be shown again";
  EXPECT_EQ(ads().totalShow, 0);
}

TEST_F(AdsTest, ARewardedAdPaysOnceOnTheMainThreadWhenWatchedToTheEndAndIsReplacedAfterItsClose) {
  const std::thread::id mainThread = std::this_thread::get_id();
  std::thread::id networkThread;
  // An extra call whose callback only notes which thread the network answers on. The frames that
  // follow wait for that thread to be idle before the value is read.
  network().Initialize([&] { networkThread = std::this_thread::get_id(); });
  BootAndLoad();
  ASSERT_NE(networkThread, std::thread::id());
  EXPECT_NE(networkThread, mainThread) << "the network reports from a thread of its own";

  int rewards = 0;
  std::thread::id rewardThread;
  ads().ShowRewardedAd([&] {
    ++rewards;
    rewardThread = std::this_thread::get_id();
  });
  Frame();
  ASSERT_TRUE(network().IsShowing());
  EXPECT_TRUE(log.Contains("Rewarded ad full screen content opened."));
  EXPECT_TRUE(log.Contains("Rewarded ad recorded an impression."));
  EXPECT_TRUE(log.Contains("Rewarded ad paid 2500 USD."));

  network().SkipToEnd();
  // Waits for the network without stepping the game, which separates the network's report from its
  // delivery. Frame would do both at once and hide the moment when the reward is still unpaid.
  ASSERT_TRUE(network().WaitUntilIdle());
  EXPECT_EQ(rewards, 0) << "the network has reported; the reward waits for the main thread";
  driver.Step();
  EXPECT_EQ(rewards, 1);
  EXPECT_EQ(rewardThread, mainThread);
  EXPECT_TRUE(log.Contains("Rewarded ad rewarded the user. Type: coins, amount: 10."));

  // Taken before the close, because the replacement is requested after the close and not when the
  // ad is shown.
  const int loadsBefore = CountLines(log, "Loading the rewarded ad.");
  network().Close();
  Frame();
  Frame();
  EXPECT_TRUE(log.Contains("Rewarded Ad full screen content closed."));
  EXPECT_EQ(CountLines(log, "Loading the rewarded ad."), loadsBefore + 1);
  Seconds(0.6f);
  EXPECT_EQ(rewards, 1);
  ASSERT_TRUE(ads().HasRewardedAd());

  ads().ShowRewardedAd([&] { ++rewards; });
  Frame();
  network().SkipToEnd();
  Frames(2);
  EXPECT_EQ(rewards, 2) << "the new ad pays its own reward";
}

TEST_F(AdsTest, ARewardedAdClosedBeforeItsEndPaysNothingAndIsReplaced) {
  BootAndLoad();
  int rewards = 0;
  ads().ShowRewardedAd([&] { ++rewards; });
  // Four of the five seconds that Boot sets as the watch time, so the ad is closed one second too
  // early to pay.
  Seconds(4.0f);
  network().Close();
  Frames(2);
  EXPECT_TRUE(log.Contains("Rewarded Ad full screen content closed."));
  EXPECT_EQ(CountLines(log, "Loading the rewarded ad."), 2);
  // Runs well past the point where the ad would have ended, so a late reward would be caught, and
  // leaves the replacement time to load.
  Seconds(6.0f);
  EXPECT_EQ(rewards, 0);
  EXPECT_FALSE(log.Contains("Rewarded ad rewarded the user."));
  EXPECT_TRUE(ads().HasRewardedAd());
}

TEST_F(AdsTest, ARewardReportedTwiceFromAnotherThreadIsPaidOnceOnTheMainThread) {
  Boot();
  Frame();
  const std::thread::id mainThread = std::this_thread::get_id();
  int paid = 0;
  std::thread::id paidOn;
  // Shared ownership lets the test and the reporting thread hold the same grant, and the thread's
  // lambda keeps its own copy of the pointer.
  auto grant = std::make_shared<AdsManager::RewardGrant>(driver.engine().mainThread(), [&] {
    ++paid;
    paidOn = std::this_thread::get_id();
  });
  std::thread reporter([grant] {
    grant->Report({"coins", 10.0});
    grant->Report({"coins", 10.0});
  });
  // After the join both reports have been made, yet nothing is paid: they only take effect when
  // the main thread runs its next step.
  reporter.join();
  EXPECT_EQ(paid, 0);
  driver.Step();
  EXPECT_EQ(paid, 1);
  EXPECT_EQ(paidOn, mainThread);
  EXPECT_TRUE(grant->paid());
  EXPECT_EQ(CountLines(log, "Rewarded ad rewarded the user. Type: coins, amount: 10."), 1);
  EXPECT_TRUE(log.Contains("reported the same reward again"));
}

TEST_F(AdsTest, WithoutARewardedAdTheToastSaysSoAndNothingIsPaid) {
  Boot();
  LoadRecord();
  int rewards = 0;
  // Asked for before the load delay has passed, so no video is ready.
  ads().ShowRewardedAd([&] { ++rewards; });
  ASSERT_TRUE(FramesUntil([&] { return driver.Find("Toast/Content/Noti") != nullptr; }, 30));
  EXPECT_TRUE(driver.IsVisible("Toast/Content"));
  EXPECT_EQ(driver.LabelText("Toast/Content/Noti"), "Video is not avaiable.");
  Seconds(6.0f);
  EXPECT_EQ(rewards, 0);
}

TEST_F(AdsTest, APremiumMemberIsRewardedAtOnceWithoutAnAd) {
  BootAndLoad();
  Record().premiumMember = true;
  int rewards = 0;
  // The reward is paid inside this call, before any frame runs, although a loaded ad was
  // available.
  ads().ShowRewardedAd([&] { ++rewards; });
  EXPECT_EQ(rewards, 1);
  Frame();
  EXPECT_FALSE(network().IsShowing());
}

TEST_F(AdsTest, AnAdThatFailsToShowIsReplaced) {
  BootAndLoad();
  // A limit of 0 makes the very first offer show.
  ads().coutPerShow = 0;
  ads().ShowInterstitialAd();
  Frame();
  ASSERT_TRUE(network().IsShowing());
  int rewards = 0;
  ads().ShowRewardedAd([&] { ++rewards; });  // while the interstitial is on screen
  Frames(2);
  EXPECT_TRUE(log.ContainsError("Rewarded ad failed to open full screen content with error : Another ad is already showing."));
  // The load at start-up and the one replacing the ad that could not open.
  EXPECT_EQ(CountLines(log, "Loading the rewarded ad."), 2);
  network().Close();
  Seconds(6.0f);
  EXPECT_EQ(rewards, 0);
  EXPECT_TRUE(ads().HasRewardedAd());
}

}  // namespace
