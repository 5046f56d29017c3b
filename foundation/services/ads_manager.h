#pragma once
// The advertising wrapper: one interstitial unit and one rewarded unit over the advertising
// network. It keeps one loaded ad of each kind ready, loads a new one after every use, and
// retries a failed load every 10 s without end.
//
// Interstitials are offered after every mini-game result; an eligible offer (an ad ready, the
// player not a premium member) is counted, and every (coutPerShow + 1)-th one shows the ad.
// A rewarded ad pays the caller's reward once, and only when it was watched to the end.
//
// The network reports from its own thread. Every report is handed to the main thread before it
// touches anything (logs, retries, reloads, rewards, the toast).
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <type_traits>

#include "engine/core/ref.h"
#include "engine/services/ad_network.h"
#include "engine/time/main_thread_queue.h"
#include "engine/time/routine.h"
#include "foundation/core/singleton.h"

namespace engine {
class AssetLoader;
class Scene;
}  // namespace engine

class AdsManager : public Singleton<AdsManager> {
 public:
  static constexpr float kRetrySeconds = 10.0f;
  // The built-in resource that holds the editor values (data/config/ads.json).
  static constexpr const char* kEditorValuesPath = "Foundation/Ads";

  struct EditorValues {
    std::string videoId;
    std::string interId;
    std::string appId;
    int32_t coutPerShow = 0;
  };

  // The manager as the game scene holds it, with the editor values of data/config/ads.json.
  static AdsManager& AddToScene(engine::Scene& scene);
  // The editor values, or nothing (the problem logged).
  static std::optional<EditorValues> LoadEditorValues(engine::AssetLoader& loader);
  void Apply(const EditorValues& values);

  // Editor values.
  std::string videoId;      // the rewarded unit
  std::string interId;      // the interstitial unit
  std::string appId;        // read by nothing: the network's application id is platform set-up
  int32_t coutPerShow = 0;  // eligible offers only counted before one is shown
  // Eligible offers counted since the last interstitial; kept in memory only.
  int32_t totalShow = 0;

  // Offered after every mini-game result.
  void ShowInterstitialAd();
  // rewardCallback runs on the main thread once the ad has been watched to the end; at once for
  // a premium member; never when the ad is closed early. With no ad ready the toast says so.
  void ShowRewardedAd(std::function<void()> rewardCallback);

  bool HasInterstitialAd() const { return _interstitialAd != nullptr; }
  bool HasRewardedAd() const { return _rewardedAd != nullptr; }

  // The reward of one rewarded showing. Report may come from any thread, any number of times;
  // the reward is paid on the main thread, on the first report only.
  class RewardGrant : public std::enable_shared_from_this<RewardGrant> {
   public:
    RewardGrant(engine::MainThreadQueue& mainThread, std::function<void()> reward)
        : mainThread_(mainThread), reward_(std::move(reward)) {}
    void Report(const engine::AdReward& reward);
    // Main thread.
    bool paid() const { return paid_; }

   private:
    void Pay(const engine::AdReward& reward);

    engine::MainThreadQueue& mainThread_;
    std::function<void()> reward_;
    bool paid_ = false;  // main thread only
  };

  // The texts one ad kind logs.
  struct AdTexts;

 protected:
  // First enable: initialises the network, then loads the interstitial and the rewarded ad.
  void Start() override;

 private:
  void LoadInterstitialAd();
  void LoadRewardedAd();
  void OnInterstitialLoaded(std::shared_ptr<engine::InterstitialAd> ad, std::optional<engine::AdError> error);
  void OnRewardedLoaded(std::shared_ptr<engine::RewardedAd> ad, std::optional<engine::AdError> error);
  void RegisterEventHandlers(engine::FullScreenAd& ad, const AdTexts& texts, void (AdsManager::*reload)());
  engine::Routine LoadAgainAfter(float seconds, void (AdsManager::*load)());
  bool IsPremiumMember() const;
  engine::AdNetwork& network();

  // A network callback that hands its arguments to the main thread, where `work` runs while this
  // manager lives.
  template <typename... Args>
  std::function<void(Args...)> OnMainThread(std::type_identity_t<std::function<void(AdsManager&, Args...)>> work);

  std::shared_ptr<engine::InterstitialAd> _interstitialAd;
  std::shared_ptr<engine::RewardedAd> _rewardedAd;
};
