#pragma once
// The advertising network stand-in. It behaves like a mobile advertising SDK: initialise, load an
// interstitial or a rewarded ad for a unit id, ask whether it can be shown, show it, destroy it,
// and listen to its events (paid, impression recorded, clicked, full-screen content opened,
// closed, failed to open).
//
// THREADS: every callback and every ad event is raised on the network's own worker thread, never
// on the caller's thread and never from inside the call that caused it. Code that touches the
// game from a handler must hand the work to the main thread first:
//
//   network.LoadRewarded(unitId, [&engine](std::shared_ptr<RewardedAd> ad, std::optional<AdError> e) {
//     engine.mainThread().Post([ad, e] { ... });  // runs at the start of the next frame
//   });
//
// A handler can still run while the engine is being torn down, until the network itself goes:
// capture weak handles, not raw component pointers.
//
// TIME: the network counts time that the main thread feeds it through Tick (unscaled seconds;
// the engine's frame loop does it once a frame), so tests control it without sleeping. A load
// completes once loadDelaySeconds have been fed after the request.
//
// PRESENTATION: while an ad is shown the network is "showing". The ad ends when Close() is called
// (from the placeholder's close control); a rewarded ad pays its reward once, and only when the
// watch time has run out before the close. In the frame loop the network puts its full-screen
// placeholder (ad_placeholder.h) in the scene when an ad first shows; it follows Presentation().
#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/core/engine.h"
#include "engine/core/ref.h"
#include "engine/services/ad_event.h"

namespace engine {

enum class AdKind { Interstitial, Rewarded };
const char* AdKindName(AdKind kind);

struct AdError {
  static constexpr int kInternalError = 0;
  static constexpr int kNoFill = 3;
  static constexpr int kAdAlreadyShown = 4;
  static constexpr int kAdDestroyed = 5;
  static constexpr int kAnotherAdShowing = 6;

  int code = kInternalError;
  std::string message;
};

// What an impression earned, in millionths of the currency unit.
struct AdValue {
  int64_t valueMicros = 0;
  std::string currencyCode;
};

struct AdReward {
  std::string type;
  double amount = 0.0;
};

struct AdNetworkSettings {
  float loadDelaySeconds = 1.0f;
  int failNextLoads = 0;   // the next N loads fail with no fill
  bool alwaysFail = false;  // every load fails with no fill
  float watchSeconds = 5.0f;  // how long an ad runs before it counts as watched to the end
  std::string rewardType = "coins";
  double rewardAmount = 10.0;
  int64_t paidValueMicros = 2500;
  std::string currencyCode = "USD";
};

// What the full-screen placeholder shows.
struct AdPresentation {
  bool showing = false;
  AdKind kind = AdKind::Interstitial;
  float secondsLeft = 0.0f;
  bool watchedToEnd = false;  // the countdown has run out; waiting for the close
};

class AdPlaceholder;

namespace ad_detail {
struct NetworkCore;
}

// Made only by the network, always owned by a shared pointer.
class FullScreenAd : public std::enable_shared_from_this<FullScreenAd> {
 public:
  FullScreenAd(const FullScreenAd&) = delete;
  FullScreenAd& operator=(const FullScreenAd&) = delete;
  virtual ~FullScreenAd() = default;

  AdKind kind() const { return kind_; }
  const std::string& unitId() const { return unitId_; }
  // The load response's description.
  const std::string& ResponseInfo() const { return responseInfo_; }

  // Loaded, not yet shown and not destroyed.
  bool CanShow() const;
  // Stops the ad: it raises nothing more and, if it is on screen, leaves the screen at once.
  void Destroy();

  // Raised on the network's worker thread (see the top of this file).
  AdEvent<AdValue> OnAdPaid;
  AdEvent<> OnAdImpressionRecorded;
  AdEvent<> OnAdClicked;
  AdEvent<> OnAdFullScreenContentOpened;
  AdEvent<> OnAdFullScreenContentClosed;
  AdEvent<AdError> OnAdFullScreenContentFailed;

 protected:
  FullScreenAd(std::shared_ptr<ad_detail::NetworkCore> core, AdKind kind, std::string unitId,
               std::string responseInfo);
  void ShowWithReward(std::function<void(AdReward)> onReward);

 private:
  friend struct ad_detail::NetworkCore;

  std::shared_ptr<ad_detail::NetworkCore> core_;
  AdKind kind_;
  std::string unitId_;
  std::string responseInfo_;
  bool shown_ = false;      // guarded by the network's lock
  bool destroyed_ = false;  // guarded by the network's lock
};

class InterstitialAd : public FullScreenAd {
 public:
  void Show() { ShowWithReward(nullptr); }

 private:
  friend struct ad_detail::NetworkCore;
  using FullScreenAd::FullScreenAd;
};

class RewardedAd : public FullScreenAd {
 public:
  // onReward is raised once, on the worker thread, when the ad has been watched to the end.
  void Show(std::function<void(AdReward)> onReward) { ShowWithReward(std::move(onReward)); }

 private:
  friend struct ad_detail::NetworkCore;
  using FullScreenAd::FullScreenAd;
};

class AdNetwork : public EngineSystem {
 public:
  using InterstitialLoaded = std::function<void(std::shared_ptr<InterstitialAd>, std::optional<AdError>)>;
  using RewardedLoaded = std::function<void(std::shared_ptr<RewardedAd>, std::optional<AdError>)>;

  explicit AdNetwork(Engine& engine);
  AdNetwork(const AdNetwork&) = delete;
  AdNetwork& operator=(const AdNetwork&) = delete;
  ~AdNetwork() override;

  // The completion comes on the worker thread.
  void Initialize(std::function<void()> onComplete);
  // Exactly one of the ad and the error is set.
  void LoadInterstitial(const std::string& unitId, InterstitialLoaded onLoaded);
  void LoadRewarded(const std::string& unitId, RewardedLoaded onLoaded);

  AdNetworkSettings settings() const;
  void SetSettings(const AdNetworkSettings& settings);

  // Feeds unscaled seconds: load delays and the watch countdown run on them.
  void Tick(float unscaledSeconds);

  bool IsShowing() const;
  AdPresentation Presentation() const;
  // The user closes the ad on screen: before the end of the countdown a rewarded ad pays nothing.
  void Close();
  // The user taps the ad.
  void Click();
  // Runs the countdown out at once, as if the ad had been watched to the end.
  void SkipToEnd();

  // Blocks until the worker has raised everything that is due, or the timeout passes; returns
  // whether it is idle. For tests that must know a callback did not come.
  bool WaitUntilIdle(std::chrono::milliseconds timeout = std::chrono::seconds(5));

  // Feeds the frame's unscaled time and, while an ad shows, makes sure the placeholder exists.
  void OnEarlyUpdate() override;

 private:
  Engine& engine_;
  std::shared_ptr<ad_detail::NetworkCore> core_;
  Ref<AdPlaceholder> placeholder_;
};

}  // namespace engine
