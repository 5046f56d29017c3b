/*
 * Answers a request to initialise the store with a failure, posted to the main thread instead of
 * called from inside Initialize. waiting_ ties the request, the posted task and Forget together: a
 * listener is answered only while its pointer is still listed.
 */
#include "engine/services/store_service.h"

#include <algorithm>

namespace engine {

const char* InitializationFailureReasonName(InitializationFailureReason reason) {
  switch (reason) {
    case InitializationFailureReason::PurchasingUnavailable: return "PurchasingUnavailable";
    case InitializationFailureReason::NoProductsAvailable: return "NoProductsAvailable";
    case InitializationFailureReason::AppNotKnown: return "AppNotKnown";
  }
  return "Unknown";
}

StoreService::~StoreService() { *alive_ = false; }

void StoreService::Initialize(IStoreListener& listener, const ConfigurationBuilder&,
                              std::function<bool()> stillListening) {
  waiting_.push_back(&listener);
  IStoreListener* target = &listener;
  std::weak_ptr<bool> alive = alive_;
  engine_.mainThread().Post([this, target, alive, stillListening = std::move(stillListening)] {
    auto stillHere = alive.lock();
    // The task holds only a weak_ptr, so one that runs after the service is destroyed returns
    // before it touches waiting_.
    if (!stillHere || !*stillHere) return;
    auto it = std::find(waiting_.begin(), waiting_.end(), target);
    if (it == waiting_.end()) return;  // forgotten meanwhile
    // Removed before the callback, which may itself change waiting_. A listener added twice has
    // two entries, and each task takes out one.
    waiting_.erase(it);
    if (stillListening && !stillListening()) return;
    target->OnInitializeFailed(InitializationFailureReason::PurchasingUnavailable,
                               "No in-app store on this platform");
  });
}

void StoreService::Forget(IStoreListener& listener) { std::erase(waiting_, &listener); }

}  // namespace engine
