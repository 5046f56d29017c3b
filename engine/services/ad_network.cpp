/*
 * Runs simulated ads on a clock that moves only when Tick is fed. Public calls take the core's
 * lock, change the shared state and queue jobs ordered by due time; one worker thread takes the
 * due jobs and runs them with the lock released, so a callback may call back into the network or
 * an ad. Ads and queued loads share ownership of the core, and the destructor breaks that cycle by
 * emptying the queue. A presentation starts in ShowWithReward and ends through Close, Destroy or
 * the network's destruction.
 */
#include "engine/services/ad_network.h"

#include <cmath>
#include <condition_variable>
#include <exception>
#include <map>
#include <mutex>
#include <thread>
#include <utility>
#include <vector>

#include "engine/log/log.h"
#include "engine/services/ad_placeholder.h"

namespace engine {

const char* AdKindName(AdKind kind) { return kind == AdKind::Rewarded ? "rewarded" : "interstitial"; }

namespace ad_detail {

// State shared by the network, its worker thread and the ads it has handed out. Ads keep it alive,
// so an ad outliving the network finds it stopped instead of dangling.
struct NetworkCore {
  // Guards the fields below except the thread itself, and also each ad's shown_ and destroyed_.
  std::mutex mutex;
  std::condition_variable wake;  // the worker waits for due work or the stop
  std::condition_variable idle;  // WaitUntilIdle waits for the worker
  // Due time (fed seconds), then order of posting: work raised at one moment keeps its order.
  std::map<std::pair<double, uint64_t>, std::function<void()>> work;
  // Part of the key, so two jobs due at the same time never collide and emplace cannot drop one.
  uint64_t nextSequence = 0;
  double now = 0.0;
  bool stopping = false;
  bool busy = false;
  AdNetworkSettings settings;
  uint64_t nextResponseId = 1;

  // Non-null exactly while an ad is on screen. It owns the ad, so a caller may drop its own
  // pointer during the show.
  std::shared_ptr<FullScreenAd> showing;
  // Holds the callback only until the reward is queued or the presentation ends.
  std::function<void(AdReward)> onReward;
  float secondsLeft = 0.0f;
  bool watchedToEnd = false;

  std::thread worker;

  // The lock is held by the caller of everything below.
  bool HasDueWork() const { return !work.empty() && work.begin()->first.first <= now; }

  // Once stopping is set the job is discarded without being run. The wake-up is harmless for a job
  // due later: the worker finds nothing due and sleeps again until Tick advances the clock.
  void PostAt(double due, std::function<void()> job) {
    if (stopping) return;
    work.emplace(std::make_pair(due, nextSequence++), std::move(job));
    wake.notify_one();
  }

  // Raises one of an ad's events, unless the ad is destroyed by the time it is raised.
  void Raise(std::shared_ptr<FullScreenAd> ad, std::function<void(FullScreenAd&)> raise) {
    // The destroyed check happens when the job runs, not when it is queued, so Destroy also
    // silences events already waiting. The lock is dropped before the handlers run because they
    // may call methods that take it. Capturing the ad keeps the core alive too, through the ad's
    // core_.
    PostAt(now, [this, ad = std::move(ad), raise = std::move(raise)] {
      {
        std::lock_guard<std::mutex> guard(mutex);
        if (ad->destroyed_) return;
      }
      raise(*ad);
    });
  }

  template <typename Ad>
  void Load(AdKind kind, const std::string& unitId,
            std::function<void(std::shared_ptr<Ad>, std::optional<AdError>)> onLoaded,
            std::shared_ptr<NetworkCore> self) {
    // The outcome is settled at the request, not at completion. With failNextLoads at 2, the next
    // two requests fail and the third succeeds, whatever their delays. While alwaysFail is set the
    // count is left untouched.
    bool fail = settings.alwaysFail || settings.failNextLoads > 0;
    if (!settings.alwaysFail && settings.failNextLoads > 0) --settings.failNextLoads;
    // A NaN, infinite, zero or negative delay becomes 0, which makes the load due at once, though
    // it still completes on the worker. With now at 10 and a delay of 1.5, the job is due at 11.5.
    double delay = std::isfinite(settings.loadDelaySeconds) && settings.loadDelaySeconds > 0.0f
                       ? settings.loadDelaySeconds
                       : 0.0;
    std::string response = "Response ID: stand-in-" + std::to_string(nextResponseId++) + "; Ad unit: " + unitId +
                           "; Format: " + AdKindName(kind) + "; Adapter: placeholder";
    PostAt(now + delay, [fail, kind, unitId, response, self, onLoaded = std::move(onLoaded)] {
      if (fail) {
        onLoaded(nullptr, AdError{AdError::kNoFill, "No fill."});
        return;
      }
      // The ad constructors are not public, so std::make_shared could not call them; this struct
      // is their friend.
      onLoaded(std::shared_ptr<Ad>(new Ad(self, kind, unitId, response)), std::nullopt);
    });
  }

  // Needs an ad in showing. Taking onReward out with the exchange means the reward can be queued
  // only once, and its type and amount are read from the settings at this moment.
  void FinishWatching() {
    secondsLeft = 0.0f;
    watchedToEnd = true;
    if (!onReward) return;
    AdReward reward{settings.rewardType, settings.rewardAmount};
    Raise(showing, [reward, onReward = std::exchange(onReward, nullptr)](FullScreenAd&) { onReward(reward); });
  }

  // Returns the ad that was on screen, for the caller to let go of once the lock is released.
  [[nodiscard]] std::shared_ptr<FullScreenAd> EndPresentation() {
    onReward = nullptr;
    secondsLeft = 0.0f;
    watchedToEnd = false;
    return std::exchange(showing, nullptr);
  }

  // Jobs run one at a time, in key order. A stop leaves whatever is still queued unrun.
  void RunWorker() {
    std::unique_lock<std::mutex> lock(mutex);
    for (;;) {
      wake.wait(lock, [this] { return stopping || HasDueWork(); });
      if (stopping) break;
      auto job = std::move(work.begin()->second);
      work.erase(work.begin());
      // Set before unlocking, since the job has already left the queue and WaitUntilIdle would
      // otherwise take the empty queue for idleness.
      busy = true;
      lock.unlock();
      // An exception leaving the thread's function would terminate the process.
      try {
        job();
      } catch (const std::exception& e) {
        LogError(std::string("AdNetwork: a callback threw on the network thread: ") + e.what());
      } catch (...) {
        LogError("AdNetwork: a callback threw on the network thread");
      }
      job = nullptr;  // what it captured goes before the worker says it is idle
      lock.lock();
      busy = false;
      idle.notify_all();
    }
  }
};

}  // namespace ad_detail

using ad_detail::NetworkCore;

FullScreenAd::FullScreenAd(std::shared_ptr<NetworkCore> core, AdKind kind, std::string unitId, std::string responseInfo)
    : core_(std::move(core)), kind_(kind), unitId_(std::move(unitId)), responseInfo_(std::move(responseInfo)) {}

bool FullScreenAd::CanShow() const {
  std::lock_guard<std::mutex> guard(core_->mutex);
  return !shown_ && !destroyed_ && !core_->stopping;
}

// No closed event is raised, and a reward that is queued but not yet raised is dropped as well.
// The locals are declared before the guard so that the lock is released first, then the ad, then
// the core holding the mutex.
void FullScreenAd::Destroy() {
  std::shared_ptr<NetworkCore> core = core_;  // both outlive the lock below
  std::shared_ptr<FullScreenAd> wasShowing;
  std::lock_guard<std::mutex> guard(core->mutex);
  destroyed_ = true;
  if (core->showing.get() == this) wasShowing = core->EndPresentation();
}

// Every refusal is reported through the failed event on the worker, except after the network has
// stopped, when nothing is raised. A refusal because another ad is showing leaves shown_ false, so
// this ad can be tried again later.
void FullScreenAd::ShowWithReward(std::function<void(AdReward)> onReward) {
  NetworkCore& core = *core_;
  std::lock_guard<std::mutex> guard(core.mutex);
  if (core.stopping) return;
  auto self = shared_from_this();
  auto fail = [&core, &self](int code, const char* message) {
    // Raised even for a destroyed ad: the failure is the answer to this call.
    core.PostAt(core.now, [self, error = AdError{code, message}] { self->OnAdFullScreenContentFailed.Invoke(error); });
  };
  if (destroyed_) return fail(AdError::kAdDestroyed, "The ad has been destroyed.");
  if (shown_) return fail(AdError::kAdAlreadyShown, "The ad has already been shown.");
  if (core.showing) return fail(AdError::kAnotherAdShowing, "Another ad is already showing.");

  shown_ = true;
  core.showing = self;
  core.onReward = kind_ == AdKind::Rewarded ? std::move(onReward) : nullptr;
  core.watchedToEnd = false;
  // An unusable watch time counts as 0, and the ad is then finished before this call returns. The
  // reward is queued last, so it still follows the opened, impression and paid events.
  core.secondsLeft = std::isfinite(core.settings.watchSeconds) && core.settings.watchSeconds > 0.0f
                         ? core.settings.watchSeconds
                         : 0.0f;
  AdValue value{core.settings.paidValueMicros, core.settings.currencyCode};
  core.Raise(self, [](FullScreenAd& ad) { ad.OnAdFullScreenContentOpened.Invoke(); });
  core.Raise(self, [](FullScreenAd& ad) { ad.OnAdImpressionRecorded.Invoke(); });
  core.Raise(self, [value](FullScreenAd& ad) { ad.OnAdPaid.Invoke(value); });
  if (core.secondsLeft <= 0.0f) core.FinishWatching();
}

AdNetwork::AdNetwork(Engine& engine) : engine_(engine), core_(std::make_shared<NetworkCore>()) {
  // The thread gets a raw pointer because the destructor joins it before the network gives up its
  // share of the core.
  core_->worker = std::thread([core = core_.get()] { core->RunWorker(); });
}

// The lock must be released before the join, because the worker takes it again after its current
// job. Dropped jobs and the shown ad are destroyed only after the join, outside the lock, since
// their captures may own ads or the core.
AdNetwork::~AdNetwork() {
  std::map<std::pair<double, uint64_t>, std::function<void()>> dropped;
  std::shared_ptr<FullScreenAd> wasShowing;
  {
    std::lock_guard<std::mutex> guard(core_->mutex);
    core_->stopping = true;
    dropped.swap(core_->work);
    wasShowing = core_->EndPresentation();
  }
  core_->wake.notify_all();
  core_->idle.notify_all();
  if (core_->worker.joinable()) core_->worker.join();
}

void AdNetwork::Initialize(std::function<void()> onComplete) {
  std::lock_guard<std::mutex> guard(core_->mutex);
  core_->PostAt(core_->now, std::move(onComplete));
}

void AdNetwork::LoadInterstitial(const std::string& unitId, InterstitialLoaded onLoaded) {
  std::lock_guard<std::mutex> guard(core_->mutex);
  core_->Load<InterstitialAd>(AdKind::Interstitial, unitId, std::move(onLoaded), core_);
}

void AdNetwork::LoadRewarded(const std::string& unitId, RewardedLoaded onLoaded) {
  std::lock_guard<std::mutex> guard(core_->mutex);
  core_->Load<RewardedAd>(AdKind::Rewarded, unitId, std::move(onLoaded), core_);
}

AdNetworkSettings AdNetwork::settings() const {
  std::lock_guard<std::mutex> guard(core_->mutex);
  return core_->settings;
}

// Loads already requested keep their delay and outcome, and a running countdown keeps its length.
// A changed reward does apply to the ad on screen if it has not finished yet.
void AdNetwork::SetSettings(const AdNetworkSettings& settings) {
  std::lock_guard<std::mutex> guard(core_->mutex);
  core_->settings = settings;
}

void AdNetwork::Tick(float unscaledSeconds) {
  // A single NaN would turn the clock into NaN, and no job would compare as due again.
  if (!std::isfinite(unscaledSeconds) || unscaledSeconds <= 0.0f) return;
  std::lock_guard<std::mutex> guard(core_->mutex);
  core_->now += unscaledSeconds;
  // The clock has already moved, so a reward queued here is due at once. With 5 seconds left,
  // ticks of 2 give 3, 1 and then -1, which finishes the ad and resets the count to 0.
  if (core_->showing && !core_->watchedToEnd) {
    core_->secondsLeft -= unscaledSeconds;
    if (core_->secondsLeft <= 0.0f) core_->FinishWatching();
  }
  if (core_->HasDueWork()) core_->wake.notify_one();
}

bool AdNetwork::IsShowing() const {
  std::lock_guard<std::mutex> guard(core_->mutex);
  return core_->showing != nullptr;
}

AdPresentation AdNetwork::Presentation() const {
  std::lock_guard<std::mutex> guard(core_->mutex);
  AdPresentation p;
  if (!core_->showing) return p;
  p.showing = true;
  p.kind = core_->showing->kind();
  p.secondsLeft = core_->secondsLeft;
  p.watchedToEnd = core_->watchedToEnd;
  return p;
}

void AdNetwork::Close() {
  std::shared_ptr<FullScreenAd> wasShowing;
  std::lock_guard<std::mutex> guard(core_->mutex);
  if (!core_->showing) return;
  // Queued before EndPresentation empties showing. A reward earned earlier is already in the
  // queue, so its callback comes before the closed event.
  core_->Raise(core_->showing, [](FullScreenAd& ad) { ad.OnAdFullScreenContentClosed.Invoke(); });
  wasShowing = core_->EndPresentation();  // a reward not yet earned is dropped with it
}

void AdNetwork::Click() {
  std::lock_guard<std::mutex> guard(core_->mutex);
  if (core_->showing) core_->Raise(core_->showing, [](FullScreenAd& ad) { ad.OnAdClicked.Invoke(); });
}

void AdNetwork::SkipToEnd() {
  std::lock_guard<std::mutex> guard(core_->mutex);
  if (core_->showing && !core_->watchedToEnd) core_->FinishWatching();
}

// Work due in the future does not count: a load still waiting for Tick leaves the network idle.
// Called from a callback it would wait out the timeout, because busy stays set until that callback
// returns.
bool AdNetwork::WaitUntilIdle(std::chrono::milliseconds timeout) {
  std::unique_lock<std::mutex> lock(core_->mutex);
  return core_->idle.wait_for(lock, timeout, [this] { return core_->stopping || (!core_->busy && !core_->HasDueWork()); });
}

void AdNetwork::OnEarlyUpdate() {
  // Time is fed before the check, and the placeholder is made only once an ad is on screen.
  Tick(engine_.time().unscaledDeltaTime());
  if (!placeholder_ && IsShowing())
    placeholder_ = AdPlaceholder::Create(engine_.scene(), *this).RefAs<AdPlaceholder>();
}

}  // namespace engine
