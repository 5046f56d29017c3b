/*
 * Drives an engine's AdNetwork by hand and checks which answers and events it raises, in what
 * order and on which thread. Time reaches the network through Tick, or through the frame loop in
 * one test, so delays and watch times pass without real waiting. A LoadResult catches the answer
 * to one load, while an Inbox gathers ad events and rewards as lines of text to compare. Both are
 * filled from the network's worker thread, so a test has to wait for a count, an answer or an idle
 * network before it reads them.
 */
#include "tests/engine/services/ad_inbox.h"
#include "engine/services/ad_network.h"

#include <gtest/gtest.h>

#include <chrono>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <optional>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "engine/core/engine.h"
#include "engine/log/log.h"
#include "engine/platform/headless_host.h"

namespace {

using engine::AdError;
using engine::AdKind;
using engine::AdNetwork;
using engine::AdNetworkSettings;
using engine::FullScreenAd;
using engine::InterstitialAd;
using engine::RewardedAd;


using ad_test::Inbox;
using ad_test::kPatience;

// One load's answer, waited for with a timeout.
template <typename Ad>
struct LoadResult {
  // Guards the fields below while the worker fills them. Tests read ad, error and thread without
  // it once Wait has returned true, which holds because a load answers once.
  std::mutex mutex;
  std::condition_variable done;
  // Set for success and failure alike; a null ad alone could not tell a failed load from one still
  // pending.
  bool arrived = false;
  std::shared_ptr<Ad> ad;
  std::optional<AdError> error;
  std::thread::id thread;

  // The callback keeps a pointer to this object, so the LoadResult must stay where it is until the
  // answer has come.
  auto Callback() {
    return [this](std::shared_ptr<Ad> a, std::optional<AdError> e) {
      std::lock_guard<std::mutex> guard(mutex);
      thread = std::this_thread::get_id();
      ad = std::move(a);
      error = std::move(e);
      arrived = true;
      // Notified with the lock held, so Wait cannot return, and the owner cannot destroy the
      // condition variable, while this call is still running.
      done.notify_all();
    };
  }
  // Also returns at once if the answer came before the wait began, since the flag is checked
  // first. False means kPatience ran out.
  bool Wait() {
    std::unique_lock<std::mutex> lock(mutex);
    return done.wait_for(lock, kPatience, [&] { return arrived; });
  }
  // Looks without waiting. To prove that no answer came, call it after WaitUntilIdle, or the
  // worker may still be about to deliver one.
  bool Arrived() {
    std::lock_guard<std::mutex> guard(mutex);
    return arrived;
  }
};

class AdNetworkTest : public ::testing::Test {
 protected:
  void SetUp() override {
    AdNetworkSettings s;
    s.loadDelaySeconds = 0.5f;
    s.watchSeconds = 5.0f;
    network.SetSettings(s);
  }

  // Starts a load through the given function, feeds the network exactly its load delay and waits
  // for the answer. The load has to come before the Tick, or the time would pass with nothing
  // pending. After a failed load it returns null, so callers assert on the result.
  template <typename Ad, typename Load>
  std::shared_ptr<Ad> LoadNow(Load load) {
    LoadResult<Ad> result;
    load(result.Callback());
    network.Tick(network.settings().loadDelaySeconds);
    EXPECT_TRUE(result.Wait());
    EXPECT_TRUE(result.ad) << (result.error ? result.error->message : "");
    return result.ad;
  }
  std::shared_ptr<RewardedAd> LoadRewarded() {
    return LoadNow<RewardedAd>([&](auto cb) { network.LoadRewarded("rewarded-unit", cb); });
  }
  std::shared_ptr<InterstitialAd> LoadInterstitial() {
    return LoadNow<InterstitialAd>([&](auto cb) { network.LoadInterstitial("interstitial-unit", cb); });
  }

  // Writes the ad's events to the inbox as text, such as "first paid 2500 USD". Events raised
  // before this call are missed, so it normally comes before Show. The prefix tells several ads
  // apart in one inbox.
  void Record(FullScreenAd& ad, const std::string& prefix = "") {
    ad.OnAdFullScreenContentOpened.Subscribe([this, prefix] { inbox.Add(prefix + "opened"); });
    ad.OnAdImpressionRecorded.Subscribe([this, prefix] { inbox.Add(prefix + "impression"); });
    ad.OnAdPaid.Subscribe([this, prefix](engine::AdValue v) {
      inbox.Add(prefix + "paid " + std::to_string(v.valueMicros) + " " + v.currencyCode);
    });
    ad.OnAdClicked.Subscribe([this, prefix] { inbox.Add(prefix + "clicked"); });
    ad.OnAdFullScreenContentClosed.Subscribe([this, prefix] { inbox.Add(prefix + "closed"); });
    ad.OnAdFullScreenContentFailed.Subscribe(
        [this, prefix](AdError e) { inbox.Add(prefix + "failed " + std::to_string(e.code) + " " + e.message); });
  }
  // Holds the box by reference, so the box must live until the reward can no longer come. The cast
  // makes the amount print as "10", without decimals.
  auto RewardTo(Inbox& box) {
    return [&box](engine::AdReward r) { box.Add("reward " + r.type + " " + std::to_string(static_cast<int>(r.amount))); };
  }

  // Declared ahead of network, whose initializer asks this engine for it.
  engine::Engine engine;
  AdNetwork& network = engine.Get<AdNetwork>();
  Inbox inbox;
};

TEST_F(AdNetworkTest, EveryCallbackAndEventComesOnTheNetworksOwnThread) {
  network.Initialize([this] { inbox.Add("initialized"); });
  // Waiting here fixes "initialized" as the first entry before the ad adds its own.
  ASSERT_TRUE(inbox.WaitForCount(1));
  LoadResult<InterstitialAd> load;
  network.LoadInterstitial("interstitial-unit", load.Callback());
  network.Tick(0.5f);
  ASSERT_TRUE(load.Wait());
  ASSERT_TRUE(load.ad);

  Record(*load.ad);
  load.ad->Show();
  network.Click();
  network.Close();
  // Six is the "initialized" entry plus the five events of the ad.
  ASSERT_TRUE(inbox.WaitForCount(6));
  EXPECT_EQ(inbox.Entries(), (std::vector<std::string>{"initialized", "opened", "impression", "paid 2500 USD",
                                                       "clicked", "closed"}));
  const std::thread::id testThread = std::this_thread::get_id();
  auto threads = inbox.Threads();
  // The load's answer is checked along with the inbox entries, so one worker must account for all
  // of them.
  threads.push_back(load.thread);
  for (const auto& id : threads) {
    EXPECT_NE(id, testThread);
    EXPECT_EQ(id, threads.front()) << "one worker raises everything";
  }
}

TEST_F(AdNetworkTest, ALoadAnswersOnlyOnceItsDelayHasBeenFed) {
  LoadResult<RewardedAd> load;
  network.LoadRewarded("rewarded-unit", load.Callback());
  // Idle first, then look: an answer sent too early would have arrived by now.
  ASSERT_TRUE(network.WaitUntilIdle());
  EXPECT_FALSE(load.Arrived()) << "no time fed yet";
  network.Tick(0.3f);
  ASSERT_TRUE(network.WaitUntilIdle());
  EXPECT_FALSE(load.Arrived()) << "0.3 s of 0.5 s";
  // 0.3 + 0.2 reaches the 0.5 s delay, so time adds up over several ticks.
  network.Tick(0.2f);
  ASSERT_TRUE(load.Wait());
  ASSERT_TRUE(load.ad);
  EXPECT_FALSE(load.error);
  EXPECT_EQ(load.ad->kind(), AdKind::Rewarded);
  EXPECT_TRUE(load.ad->CanShow());
  EXPECT_NE(load.ad->ResponseInfo().find("rewarded-unit"), std::string::npos) << load.ad->ResponseInfo();
}

// The frame loop feeds the network real (unscaled) time: a paused game still gets its ads.
TEST_F(AdNetworkTest, TheFrameLoopFeedsUnscaledTime) {
  engine::HeadlessHost host(engine, 0.1f);
  engine.time().SetTimeScale(0.0f);
  LoadResult<InterstitialAd> load;
  network.LoadInterstitial("interstitial-unit", load.Callback());
  // Four frames of 0.1 s make 0.4 s, short of the 0.5 s delay. Two more make 0.6 s, past it by a
  // whole frame, so rounding in the sum does not matter.
  host.Step(4);
  ASSERT_TRUE(network.WaitUntilIdle());
  EXPECT_FALSE(load.Arrived());
  host.Step(2);
  ASSERT_TRUE(load.Wait());
  EXPECT_TRUE(load.ad);
}

// A count of 2 fails two loads and then lets the rest through. In the last row a count of 1 would
// let the second load succeed, but alwaysFail still refuses it.
TEST_F(AdNetworkTest, FailureSettingsDecideWhichLoadsFail) {
  struct Case {
    const char* name;
    int failNextLoads;
    bool alwaysFail;
    std::vector<bool> loadsSucceed;
  };
  const std::vector<Case> cases = {
      {"no failures", 0, false, {true, true}},
      {"the next two fail", 2, false, {false, false, true, true}},
      {"always", 0, true, {false, false, false}},
      {"always wins over a count", 1, true, {false, false}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    AdNetworkSettings s = network.settings();
    // With no delay a load answers without a Tick. Every row sets both failure fields again, so
    // nothing carries over from the row before.
    s.loadDelaySeconds = 0.0f;
    s.failNextLoads = c.failNextLoads;
    s.alwaysFail = c.alwaysFail;
    network.SetSettings(s);
    for (size_t i = 0; i < c.loadsSucceed.size(); ++i) {
      SCOPED_TRACE("load " + std::to_string(i + 1));
      LoadResult<RewardedAd> load;
      network.LoadRewarded("rewarded-unit", load.Callback());
      ASSERT_TRUE(load.Wait());
      EXPECT_EQ(static_cast<bool>(load.ad), c.loadsSucceed[i]);
      // An answer carries either an ad or an error, never both and never neither.
      EXPECT_EQ(load.error.has_value(), !c.loadsSucceed[i]);
      if (load.error) {
        EXPECT_EQ(load.error->code, AdError::kNoFill);
        EXPECT_EQ(load.error->message, "No fill.");
      }
    }
  }
}

TEST_F(AdNetworkTest, ARewardedAdWatchedToTheEndPaysOnceAndStaysUntilClosed) {
  auto ad = LoadRewarded();
  ASSERT_TRUE(ad);
  Record(*ad);
  ad->Show(RewardTo(inbox));
  // The ad is used up as soon as Show returns, with no wait for the worker.
  EXPECT_FALSE(ad->CanShow());
  auto p = network.Presentation();
  EXPECT_TRUE(p.showing);
  EXPECT_EQ(p.kind, AdKind::Rewarded);
  EXPECT_FLOAT_EQ(p.secondsLeft, 5.0f);

  network.Tick(3.0f);
  ASSERT_TRUE(network.WaitUntilIdle());
  EXPECT_FLOAT_EQ(network.Presentation().secondsLeft, 2.0f);
  EXPECT_EQ(inbox.Entries(), (std::vector<std::string>{"opened", "impression", "paid 2500 USD"}));

  // The first tick reaches the end of the 5 s. The further tick and the skip must neither pay
  // again nor push the time left below zero.
  network.Tick(2.0f);
  network.Tick(10.0f);
  network.SkipToEnd();
  ASSERT_TRUE(network.WaitUntilIdle());
  p = network.Presentation();
  EXPECT_TRUE(p.showing) << "the ad waits for the close";
  EXPECT_TRUE(p.watchedToEnd);
  EXPECT_FLOAT_EQ(p.secondsLeft, 0.0f);

  network.Close();
  // A second close must not raise a second "closed".
  network.Close();
  ASSERT_TRUE(network.WaitUntilIdle());
  EXPECT_FALSE(network.IsShowing());
  EXPECT_EQ(inbox.Entries(), (std::vector<std::string>{"opened", "impression", "paid 2500 USD", "reward coins 10",
                                                       "closed"}));
}

TEST_F(AdNetworkTest, ARewardedAdClosedEarlyPaysNothing) {
  auto ad = LoadRewarded();
  ASSERT_TRUE(ad);
  Record(*ad);
  ad->Show(RewardTo(inbox));
  // 0.1 s short of the full 5 s. The time and the skip that follow the close must not bring the
  // reward after all.
  network.Tick(4.9f);
  network.Close();
  network.Tick(10.0f);
  network.SkipToEnd();
  ASSERT_TRUE(network.WaitUntilIdle());
  EXPECT_EQ(inbox.Entries(), (std::vector<std::string>{"opened", "impression", "paid 2500 USD", "closed"}));
}

TEST_F(AdNetworkTest, SkipToEndPaysTheRewardAsAFullWatchDoes) {
  AdNetworkSettings s = network.settings();
  s.rewardType = "gems";
  s.rewardAmount = 3;
  network.SetSettings(s);
  auto ad = LoadRewarded();
  ASSERT_TRUE(ad);
  // A box of its own holds rewards alone, so the two skips must leave exactly one line in it.
  Inbox rewards;
  ad->Show(RewardTo(rewards));
  network.SkipToEnd();
  network.SkipToEnd();
  network.Close();
  ASSERT_TRUE(network.WaitUntilIdle());
  EXPECT_EQ(rewards.Entries(), (std::vector<std::string>{"reward gems 3"}));
}

// Covers three refusals: another ad is on screen, the ad was already shown, and the ad was
// destroyed. Each raises the failed event with its own code and pays nothing.
TEST_F(AdNetworkTest, AShowThatCannotHappenRaisesFailedToOpen) {
  auto first = LoadInterstitial();
  auto second = LoadRewarded();
  auto third = LoadRewarded();
  ASSERT_TRUE(first && second && third);
  Record(*first, "first ");
  Record(*second, "second ");
  Record(*third, "third ");

  first->Show();
  ASSERT_TRUE(inbox.WaitForCount(3));  // opened, impression, paid
  Inbox noRewards;
  second->Show(RewardTo(noRewards));
  ASSERT_TRUE(network.WaitUntilIdle());
  EXPECT_EQ(inbox.Entries().back(), "second failed 6 Another ad is already showing.");
  // Frees the screen, so the next refusal of the first ad comes from its having been used, not
  // from another ad showing.
  network.Close();
  first->Show();
  third->Destroy();
  EXPECT_FALSE(third->CanShow());
  third->Show(RewardTo(noRewards));
  ASSERT_TRUE(network.WaitUntilIdle());
  const auto entries = inbox.Entries();
  // Three events from opening the first ad, the second's failure, the first's close, then two more
  // failures make seven.
  ASSERT_EQ(entries.size(), 7u);
  EXPECT_EQ(entries[4], "first closed");
  EXPECT_EQ(entries[5], "first failed 4 The ad has already been shown.");
  EXPECT_EQ(entries[6], "third failed 5 The ad has been destroyed.");
  EXPECT_FALSE(network.IsShowing());
  EXPECT_TRUE(noRewards.Entries().empty());
}

TEST_F(AdNetworkTest, DestroyingTheAdOnScreenEndsItWithoutCloseOrReward) {
  auto ad = LoadRewarded();
  ASSERT_TRUE(ad);
  ad->Show(RewardTo(inbox));
  ASSERT_TRUE(network.WaitUntilIdle());
  // Recording starts after the opening events have been delivered, so an empty inbox at the end
  // means no close, reward or failure followed the Destroy.
  Record(*ad);
  ad->Destroy();
  EXPECT_FALSE(network.IsShowing());
  network.Tick(10.0f);
  network.Close();
  ASSERT_TRUE(network.WaitUntilIdle());
  EXPECT_TRUE(inbox.Entries().empty());
}

TEST_F(AdNetworkTest, ACallbackThatThrowsIsLoggedAndTheNetworkGoesOn) {
  // Must exist before the callback throws, to catch the log line. An exception that left the
  // worker thread uncaught would end the whole process.
  engine::LogCapture log;
  network.Initialize([] { throw std::runtime_error("handler broke"); });
  ASSERT_TRUE(network.WaitUntilIdle());
  EXPECT_TRUE(log.ContainsError("handler broke"));
  // A load that still answers shows that the worker survived the exception.
  EXPECT_TRUE(LoadInterstitial());
}

// Uses no fixture because the engine has to die at the inner brace while the ad lives on. After
// that CanShow is false, and Show and Destroy can still be called but pay nothing.
TEST(AdNetworkLifetime, AnAdOutlivingItsNetworkIsInertNotDangling) {
  std::shared_ptr<engine::RewardedAd> ad;
  {
    engine::Engine engine;
    AdNetwork& network = engine.Get<AdNetwork>();
    AdNetworkSettings s;
    s.loadDelaySeconds = 0.0f;
    network.SetSettings(s);
    LoadResult<RewardedAd> load;
    network.LoadRewarded("rewarded-unit", load.Callback());
    ASSERT_TRUE(load.Wait());
    ad = load.ad;
    ASSERT_TRUE(ad);
    // A load still pending when the engine goes is dropped without an answer.
    network.LoadRewarded("rewarded-unit", [](std::shared_ptr<RewardedAd>, std::optional<AdError>) {});
  }
  EXPECT_FALSE(ad->CanShow());
  bool rewarded = false;
  ad->Show([&rewarded](engine::AdReward) { rewarded = true; });
  ad->Destroy();
  EXPECT_FALSE(rewarded);
}

}  // namespace
