/*
 * Checks that the store, having no in-app purchasing here, reports failed initialisation through
 * the listener in the next frame rather than inside the call. A recording listener turns callbacks
 * into strings, and stepping the headless host delivers them.
 */
#include "engine/services/store_service.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/platform/headless_host.h"

namespace {

// Both failure overloads write different text, so a test can tell which one the store called: only
// the overload with a message adds a colon and the message.
class RecordingListener : public engine::IStoreListener {
 public:
  std::vector<std::string> calls;
  void OnPurchaseFailed(const engine::Product&, const engine::PurchaseFailureDescription&) override {
    calls.push_back("purchase failed");
  }
  void OnInitializeFailed(engine::InitializationFailureReason reason) override {
    calls.push_back(std::string("init failed ") + engine::InitializationFailureReasonName(reason));
  }
  void OnInitializeFailed(engine::InitializationFailureReason reason, const std::string& message) override {
    calls.push_back(std::string("init failed ") + engine::InitializationFailureReasonName(reason) + ": " + message);
  }
  engine::PurchaseProcessingResult ProcessPurchase(const engine::PurchaseEventArgs&) override {
    calls.push_back("process");
    return engine::PurchaseProcessingResult::Complete;
  }
  void OnPurchaseFailed(const engine::Product&, engine::PurchaseFailureReason) override {
    calls.push_back("purchase failed");
  }
  void OnInitialized(engine::IStoreController&, engine::IExtensionProvider&) override { calls.push_back("ready"); }
};

TEST(StoreService, InitialisationFailsPolitelyInTheNextFrame) {
  engine::Engine engine;
  engine::HeadlessHost host(engine);
  RecordingListener listener, forgotten, gone;
  auto& store = engine.Get<engine::StoreService>();
  store.Initialize(listener, engine::ConfigurationBuilder{});
  store.Initialize(forgotten, engine::ConfigurationBuilder{});
  store.Forget(forgotten);
  // The last argument is asked whether the listener still exists. Answering false must suppress
  // the callback, just as Forget does for the listener before it.
  store.Initialize(gone, engine::ConfigurationBuilder{}, [] { return false; });
  EXPECT_TRUE(listener.calls.empty());
  host.Step();
  EXPECT_EQ(listener.calls,
            (std::vector<std::string>{"init failed PurchasingUnavailable: No in-app store on this platform"}));
  EXPECT_TRUE(forgotten.calls.empty());
  EXPECT_TRUE(gone.calls.empty());
  // A second frame must add nothing: the report is delivered once per Initialize, not repeated
  // each frame.
  host.Step();
  EXPECT_EQ(listener.calls.size(), 1u);
}

}  // namespace
