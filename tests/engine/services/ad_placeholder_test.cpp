// The stand-in advertisement as a player meets it in the window: it covers the game, counts down,
// and its close control ends it, with or without the reward.
#include "tests/engine/services/ad_inbox.h"
#include "engine/services/ad_placeholder.h"

#include <gtest/gtest.h>

#include <chrono>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "engine/services/ad_network.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "tests/support/game_driver.h"

namespace {

using engine::AdError;
using engine::AdNetwork;
using engine::InterstitialAd;
using engine::RewardedAd;


using ad_test::Inbox;
using ad_test::kPatience;

// Runs a whole game with a button beneath the ad and finds widgets by their path in the scene. The
// inbox hears clicks, closes and rewards, not the opening events, so the expected lists stay
// short.
class AdPlaceholderTest : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::AdNetworkSettings s;
    // With no delay, LoadNow gets its answer without time being advanced.
    s.loadDelaySeconds = 0.0f;
    s.watchSeconds = 5.0f;
    network.SetSettings(s);

    // A game button under the ad.
    engine::Scene& scene = driver.scene();
    engine::GameObject& canvas = scene.CreateObject("Game");
    canvas.AddComponent<engine::ui::RectTransform>();
    canvas.AddComponent<engine::ui::Canvas>().SetSortingOrder(10);
    engine::GameObject& play = scene.CreateObject("Play", &canvas.transform());
    play.AddComponent<engine::ui::RectTransform>().SetSizeDelta({200, 100});
    play.AddComponent<engine::ui::Image>();
    play.AddComponent<engine::ui::Button>().onClick.Subscribe([this] { ++gameClicks; });
  }

  // Waits for the worker's answer, then subscribes before handing the ad back, so no click or
  // close after Show is missed. The callback writes to locals by reference, which is why the wait
  // has to come before the return. A failed load gives null.
  template <typename Ad, typename Load>
  std::shared_ptr<Ad> LoadNow(Load load) {
    std::mutex m;
    std::condition_variable done;
    std::shared_ptr<Ad> result;
    bool arrived = false;
    load([&](std::shared_ptr<Ad> ad, std::optional<AdError>) {
      std::lock_guard<std::mutex> guard(m);
      result = std::move(ad);
      arrived = true;
      done.notify_all();
    });
    std::unique_lock<std::mutex> lock(m);
    EXPECT_TRUE(done.wait_for(lock, kPatience, [&] { return arrived; }));
    if (result) {
      result->OnAdClicked.Subscribe([this] { inbox.Add("clicked"); });
      result->OnAdFullScreenContentClosed.Subscribe([this] { inbox.Add("closed"); });
    }
    return result;
  }
  auto Reward() {
    return [this](engine::AdReward r) { inbox.Add("reward " + r.type); };
  }

  static constexpr const char* kOverlay = "Ad Placeholder/Overlay";
  static constexpr const char* kCountdown = "Ad Placeholder/Overlay/Countdown";
  static constexpr const char* kClose = "Ad Placeholder/Overlay/Close";

  test_support::GameDriver driver;
  AdNetwork& network = driver.engine().Get<AdNetwork>();
  Inbox inbox;
  int gameClicks = 0;
};

TEST_F(AdPlaceholderTest, ARewardedAdCoversTheGameCountsDownAndAnEarlyCloseForfeitsTheReward) {
  auto ad = LoadNow<RewardedAd>([&](auto cb) { network.LoadRewarded("rewarded-unit", cb); });
  ASSERT_TRUE(ad);
  ad->Show(Reward());
  // The overlay is looked for after a frame has run, as it is again once the ad closes.
  driver.Step();
  ASSERT_TRUE(driver.IsVisible(kOverlay));
  EXPECT_EQ(driver.LabelText("Ad Placeholder/Overlay/Content/Title"), "Advertisement");
  EXPECT_EQ(driver.LabelText(kCountdown), "Reward in 5 s");

  // Click reports false because the button did not get the touch. The ad did, which is where
  // "clicked" in the final list comes from.
  EXPECT_FALSE(driver.Click("Game/Play"));
  EXPECT_EQ(gameClicks, 0) << "the ad takes every touch: this one lands on the ad itself";

  // 5 s less 2 s leaves 3 on the label.
  driver.AdvanceSeconds(2.0f);
  EXPECT_EQ(driver.LabelText(kCountdown), "Reward in 3 s");
  EXPECT_TRUE(driver.Click(kClose));
  // The network stops showing at once; the overlay is gone after the next frame.
  EXPECT_FALSE(network.IsShowing());
  driver.Step();
  EXPECT_FALSE(driver.IsVisible(kOverlay));
  ASSERT_TRUE(inbox.WaitFor("closed"));
  // Feeds another full watch time after the close, so a reward that was still counting down would
  // turn up in the list.
  driver.AdvanceSeconds(5.0f);
  ASSERT_TRUE(network.WaitUntilIdle());
  EXPECT_EQ(inbox.Entries(), (std::vector<std::string>{"clicked", "closed"}));

  // With the overlay gone the same button takes touches again.
  EXPECT_TRUE(driver.Click("Game/Play"));
  EXPECT_EQ(gameClicks, 1);
}

TEST_F(AdPlaceholderTest, WatchedToTheEndTheRewardComesAndTheAdWaitsForItsClose) {
  auto ad = LoadNow<RewardedAd>([&](auto cb) { network.LoadRewarded("rewarded-unit", cb); });
  ASSERT_TRUE(ad);
  ad->Show(Reward());
  driver.Step();
  // A touch on the ad's content counts as an ad click and does not end the ad.
  EXPECT_TRUE(driver.Click("Ad Placeholder/Overlay/Content"));
  driver.AdvanceSeconds(5.0f);
  // The reward is raised on the worker, so it is waited for; closing afterwards fixes the order of
  // the list.
  ASSERT_TRUE(inbox.WaitFor("reward coins"));
  EXPECT_EQ(driver.LabelText(kCountdown), "Reward earned");
  EXPECT_TRUE(driver.IsVisible(kOverlay));
  EXPECT_TRUE(driver.Click(kClose));
  ASSERT_TRUE(inbox.WaitFor("closed"));
  EXPECT_EQ(inbox.Entries(), (std::vector<std::string>{"clicked", "reward coins", "closed"}));

  // The same placeholder serves the next ad.
  auto interstitial = LoadNow<InterstitialAd>([&](auto cb) { network.LoadInterstitial("interstitial-unit", cb); });
  ASSERT_TRUE(interstitial);
  interstitial->Show();
  driver.Step();
  EXPECT_TRUE(driver.IsVisible(kOverlay));
  // An interstitial has no reward to count down to, so its label says when it ends.
  EXPECT_EQ(driver.LabelText(kCountdown), "Ends in 5 s");
  driver.AdvanceSeconds(5.0f);
  EXPECT_EQ(driver.LabelText(kCountdown), "Ad finished");
  // Two ads have been shown by now, and a second placeholder must not have been made for the
  // second one.
  EXPECT_EQ(driver.scene().FindObjectsOfType<engine::AdPlaceholder>(true).size(), 1u);
}

}  // namespace
