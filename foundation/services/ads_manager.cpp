/*
 * Keeps one interstitial and one rewarded ad in stock and shows them on request. Start initialises
 * the network, whose answer starts both loads. The answer to a load either stores the ad and
 * subscribes to its events or schedules another try, and closing an ad or failing to show it loads
 * its successor. Network callbacks pass through OnMainThread or RewardGrant, which post to the
 * main thread's queue, so the ad pointers, totalShow and paid_ need no lock. Unit ids are read at
 * each load, so Apply has to run before the first one to affect it.
 */
#include "foundation/services/ads_manager.h"

#include <charconv>
#include <utility>

#include "engine/assets/asset_loader.h"
#include "engine/log/log.h"
#include "engine/core/scene.h"
#include "foundation/data/data_json_reading.h"
#include "foundation/data/number_text.h"
#include "foundation/data/user_data.h"
#include "foundation/data/user_data_manager.h"
#include "foundation/ui/toast.h"
#include "foundation/ui/ui_manager.h"

// The two tables below fill these fields by position, so a field added or moved here must be added
// or moved in both. loadFailed, loaded, paid and showFailed are prefixes that get a value
// appended; the others are logged as they stand.
struct AdsManager::AdTexts {
  const char* loading;
  const char* loadFailed;
  const char* loaded;
  const char* paid;
  const char* impression;
  const char* clicked;
  const char* opened;
  const char* closed;
  const char* showFailed;
};

namespace {

constexpr AdsManager::AdTexts kInterstitialTexts{
    "Loading the interstitial ad.",
    "interstitial ad failed to load an ad with error : ",
    "Interstitial ad loaded with response : ",
    "Interstitial ad paid ",
    "Interstitial ad recorded an impression.",
    "Interstitial ad was clicked.",
    "Interstitial ad full screen content opened.",
    "Interstitial Ad full screen content closed.",
    "Interstitial ad failed to open full screen content with error : ",
};

constexpr AdsManager::AdTexts kRewardedTexts{
    "Loading the rewarded ad.",
    "Rewarded ad failed to load an ad with error : ",
    "Rewarded ad loaded with response : ",
    "Rewarded ad paid ",
    "Rewarded ad recorded an impression.",
    "Rewarded ad was clicked.",
    "Rewarded ad full screen content opened.",
    "Rewarded Ad full screen content closed.",
    "Rewarded ad failed to open full screen content with error : ",
};

// The shortest text that reads back as the same number: 10 as "10", 2.5 as "2.5".
std::string ShortestNumber(double value) {
  char buffer[32];
  auto [end, error] = std::to_chars(buffer, buffer + sizeof buffer, value);
  if (error != std::errc()) return "?";
  return std::string(buffer, end);
}

// Covers an answer that carries neither an ad nor an error, which the load handlers also treat as
// a failure.
std::string ErrorText(const std::optional<engine::AdError>& error) {
  return error ? error->message : std::string("no ad was returned");
}

std::shared_ptr<AdsManager::EditorValues> DecodeEditorValues(const std::string& text, const std::string& path) {
  return data_json::Decode<AdsManager::EditorValues>(
      text, path, "Advertising settings", [](const data_json::ObjectReader& root, AdsManager::EditorValues& values) {
        root.WarnUnknownKeys({"videoId", "interId", "appId", "coutPerShow"});
        root.String("videoId", values.videoId);
        root.String("interId", values.interId);
        root.String("appId", values.appId, data_json::Need::Optional);
        root.Int("coutPerShow", values.coutPerShow);
        // Zero is allowed and shows an ad at every eligible offer, since the count starts at 0 and
        // 0 >= 0 holds.
        if (values.coutPerShow < 0) root.report().Error("coutPerShow", "must not be negative");
      });
}

}  // namespace

// --- Scene and editor values ---

AdsManager& AdsManager::AddToScene(engine::Scene& scene) {
  auto& manager = scene.CreateObject("AdsManager").AddComponent<AdsManager>();
  // Without settings the manager is still added and keeps its defaults: empty ids and a
  // coutPerShow of 0.
  if (auto values = LoadEditorValues(scene.engine().Get<engine::AssetLoader>())) manager.Apply(*values);
  return manager;
}

std::optional<AdsManager::EditorValues> AdsManager::LoadEditorValues(engine::AssetLoader& loader) {
  // Registered before the load below, which needs a decoder for this type, so callers have no
  // set-up of their own to do.
  loader.RegisterDecoder<EditorValues>("AdsEditorValues", DecodeEditorValues);
  auto values = loader.LoadResource<EditorValues>(kEditorValuesPath);
  if (!values) {
    engine::LogError("AdsManager: no advertising settings at '" + std::string(kEditorValuesPath) +
                     "'; the unit ids stay empty, so every load fails and is retried");
    return std::nullopt;
  }
  // Returns a copy, so changing the result does not alter the loaded resource.
  return *values;
}

void AdsManager::Apply(const EditorValues& values) {
  videoId = values.videoId;
  interId = values.interId;
  appId = values.appId;
  coutPerShow = values.coutPerShow;
}

// --- Threads ---

template <typename... Args>
std::function<void(Args...)> AdsManager::OnMainThread(std::type_identity_t<std::function<void(AdsManager&, Args...)>> work) {
  // The queue and the reference are fetched now, on the caller's thread, so the returned function
  // never reads the manager from the network's thread. The queue is held as a plain pointer and
  // must outlive every callback made here.
  engine::MainThreadQueue* queue = &engine().mainThread();
  engine::Ref<AdsManager> self = RefAs<AdsManager>();
  // Runs on the network's thread: it only copies what it got and posts it.
  return [queue, self, work = std::move(work)](Args... args) {
    // The arguments are captured by value because the network's call has returned by the time the
    // main thread runs this. The reference is resolved only there, and a report for a destroyed
    // manager is dropped.
    queue->Post([self, work, args...] {
      if (AdsManager* manager = self.Get()) work(*manager, args...);
    });
  };
}

void AdsManager::RewardGrant::Report(const engine::AdReward& reward) {
  // shared_from_this keeps the grant alive until Pay has run, even if the network has let go of
  // its callback. It requires the grant to be owned by a shared_ptr, as ShowRewardedAd makes it.
  // The manager is not involved, so its destruction does not cancel a reward.
  mainThread_.Post([self = shared_from_this(), reward] { self->Pay(reward); });
}

void AdsManager::RewardGrant::Pay(const engine::AdReward& reward) {
  if (paid_) {
    engine::LogWarning("AdsManager: the network reported the same reward again; it was paid once already");
    return;
  }
  // Set before the reward runs, so paid() already reads true inside the callback.
  paid_ = true;
  engine::LogInfo("Rewarded ad rewarded the user. Type: " + reward.type + ", amount: " + ShortestNumber(reward.amount) +
                  ".");
  if (reward_) reward_();
}

// --- Start-up and loading ---

engine::AdNetwork& AdsManager::network() { return engine().Get<engine::AdNetwork>(); }

void AdsManager::Start() {
  // Loads are requested only from the initialisation callback, never before the network has
  // answered.
  network().Initialize(OnMainThread<>([](AdsManager& manager) {
    manager.LoadInterstitialAd();
    manager.LoadRewardedAd();
  }));
}

void AdsManager::LoadInterstitialAd() {
  if (_interstitialAd) {
    // The old ad is destroyed before the new request goes out. Until that request succeeds no
    // interstitial is held, and offers made meanwhile are neither shown nor counted.
    _interstitialAd->Destroy();
    _interstitialAd.reset();
  }
  engine::LogInfo(kInterstitialTexts.loading);
  network().LoadInterstitial(
      interId, OnMainThread<std::shared_ptr<engine::InterstitialAd>, std::optional<engine::AdError>>(
                   [](AdsManager& manager, std::shared_ptr<engine::InterstitialAd> ad,
                      std::optional<engine::AdError> error) { manager.OnInterstitialLoaded(std::move(ad), error); }));
}

void AdsManager::LoadRewardedAd() {
  if (_rewardedAd) {
    _rewardedAd->Destroy();
    _rewardedAd.reset();
  }
  engine::LogInfo(kRewardedTexts.loading);
  network().LoadRewarded(
      videoId, OnMainThread<std::shared_ptr<engine::RewardedAd>, std::optional<engine::AdError>>(
                   [](AdsManager& manager, std::shared_ptr<engine::RewardedAd> ad,
                      std::optional<engine::AdError> error) { manager.OnRewardedLoaded(std::move(ad), error); }));
}

void AdsManager::OnInterstitialLoaded(std::shared_ptr<engine::InterstitialAd> ad, std::optional<engine::AdError> error) {
  if (error || !ad) {
    engine::LogError(kInterstitialTexts.loadFailed + ErrorText(error));
    // Each failed answer starts one wait and one new request, whose own failure leads back here,
    // so the retry loop runs through the callbacks and not inside the routine.
    StartRoutine(LoadAgainAfter(kRetrySeconds, &AdsManager::LoadInterstitialAd));
    return;
  }
  engine::LogInfo(kInterstitialTexts.loaded + ad->ResponseInfo());
  // ResponseInfo is read above because this move empties ad. Handlers are then attached to the
  // stored object, once for each ad loaded.
  _interstitialAd = std::move(ad);
  RegisterEventHandlers(*_interstitialAd, kInterstitialTexts, &AdsManager::LoadInterstitialAd);
}

void AdsManager::OnRewardedLoaded(std::shared_ptr<engine::RewardedAd> ad, std::optional<engine::AdError> error) {
  if (error || !ad) {
    engine::LogError(kRewardedTexts.loadFailed + ErrorText(error));
    StartRoutine(LoadAgainAfter(kRetrySeconds, &AdsManager::LoadRewardedAd));
    return;
  }
  engine::LogInfo(kRewardedTexts.loaded + ad->ResponseInfo());
  _rewardedAd = std::move(ad);
  RegisterEventHandlers(*_rewardedAd, kRewardedTexts, &AdsManager::LoadRewardedAd);
}

// Takes the load method as a pointer so that both ad kinds share one delay. The parameters are
// held by value and survive the suspension.
engine::Routine AdsManager::LoadAgainAfter(float seconds, void (AdsManager::*load)()) {
  co_await engine::WaitForSeconds(seconds);
  (this->*load)();
}

void AdsManager::RegisterEventHandlers(engine::FullScreenAd& ad, const AdTexts& texts, void (AdsManager::*reload)()) {
  // The handlers outlive this call and keep only this pointer, so texts must have static storage,
  // as the two constexpr tables do.
  const AdTexts* t = &texts;
  ad.OnAdPaid.Subscribe(OnMainThread<engine::AdValue>([t](AdsManager&, engine::AdValue value) {
    // The micros are logged unconverted: a value of 2500 in USD gives "Interstitial ad paid 2500
    // USD."
    engine::LogInfo(t->paid + FormatInt(value.valueMicros) + " " + value.currencyCode + ".");
  }));
  ad.OnAdImpressionRecorded.Subscribe(OnMainThread<>([t](AdsManager&) { engine::LogInfo(t->impression); }));
  ad.OnAdClicked.Subscribe(OnMainThread<>([t](AdsManager&) { engine::LogInfo(t->clicked); }));
  ad.OnAdFullScreenContentOpened.Subscribe(OnMainThread<>([t](AdsManager&) { engine::LogInfo(t->opened); }));
  // Closing and failing to show are the two events that end an ad's use, so these two handlers
  // also reload; the other four only log.
  ad.OnAdFullScreenContentClosed.Subscribe(OnMainThread<>([t, reload](AdsManager& manager) {
    engine::LogInfo(t->closed);
    (manager.*reload)();
  }));
  ad.OnAdFullScreenContentFailed.Subscribe(
      OnMainThread<engine::AdError>([t, reload](AdsManager& manager, engine::AdError error) {
        engine::LogError(t->showFailed + error.message);
        (manager.*reload)();
      }));
}

// --- Showing ---

bool AdsManager::IsPremiumMember() const {
  return Singleton<UserDataManager>::Instance().GetUserData().premiumMember;
}

void AdsManager::ShowInterstitialAd() {
  if (_interstitialAd && _interstitialAd->CanShow() && !IsPremiumMember()) {
    // The count is compared as it was before this offer. With coutPerShow 2, the first two offers
    // see 0 and 1 and only raise totalShow; the third sees 2, shows the ad and restarts the count.
    // Offers that fail the test above leave the count alone.
    const int32_t counted = totalShow;
    totalShow += 1;
    if (counted >= coutPerShow) {
      engine::LogInfo("Showing interstitial ad.");
      _interstitialAd->Show();
      totalShow = 0;
    }
    return;
  }
  engine::LogError("Interstitial ad is not ready yet.");
}

void AdsManager::ShowRewardedAd(std::function<void()> rewardCallback) {
  // Tested before the ad, so a premium member is paid synchronously even when none is loaded.
  if (IsPremiumMember()) {
    if (rewardCallback) rewardCallback();
    return;
  }
  if (_rewardedAd && _rewardedAd->CanShow()) {
    // One grant for each showing: its paid_ flag makes repeated reports of this showing pay once
    // without blocking the next. The callback moves into it, and may be empty.
    auto grant = std::make_shared<RewardGrant>(engine().mainThread(), std::move(rewardCallback));
    _rewardedAd->Show([grant](engine::AdReward reward) { grant->Report(reward); });
    return;
  }
  // The callback is dropped here, not kept for a later ad.
  Singleton<UIManager>::Instance().ShowPopup<Toast>([](Toast& toast) { toast.ShowNoti("Video is not avaiable."); });
}
