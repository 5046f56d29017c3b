/*
 * Registers this object with the store service as the listener for an empty product list, and
 * withdraws it on destruction. The store callbacks do no work of their own beyond passing their
 * name and a detail to NotImplemented, which logs a single line for the life of the object.
 */
#include "foundation/services/purchase_manager.h"

#include <string>

#include "engine/log/log.h"

// There is no store on this platform, so its answers are expected, not faults: said once, in the log
// file only.
void PurchaseManager::NotImplemented(const std::string& callback, const std::string& detail) {
  // One flag serves all callbacks: after OnInitializeFailed has been logged, a later
  // OnPurchaseFailed stays silent.
  if (noStoreSaid_) return;
  noStoreSaid_ = true;
  engine::LogInfo("PurchaseManager: this build has no in-app store; purchases are unavailable (" + callback + ": " +
                  detail + ")");
}

void PurchaseManager::InitializePurchasing() {
  engine::ConfigurationBuilder builder;  // the standard module, no products
  // The service receives this object by plain reference; the lambda lets it ask whether the
  // listener still exists.
  auto self = RefAs<PurchaseManager>();
  engine().Get<engine::StoreService>().Initialize(*this, builder, [self] { return static_cast<bool>(self); });
}

void PurchaseManager::OnDestroy() {
  // Find is used with a null test, so destruction also works when the engine has no store service.
  if (auto* store = engine().Find<engine::StoreService>()) store->Forget(*this);
}

void PurchaseManager::OnPurchaseFailed(const engine::Product& product, const engine::PurchaseFailureDescription&) {
  NotImplemented("OnPurchaseFailed", product.definition.id);
}

void PurchaseManager::OnInitializeFailed(engine::InitializationFailureReason reason) {
  NotImplemented("OnInitializeFailed", engine::InitializationFailureReasonName(reason));
}

void PurchaseManager::OnInitializeFailed(engine::InitializationFailureReason reason, const std::string& message) {
  NotImplemented("OnInitializeFailed", std::string(engine::InitializationFailureReasonName(reason)) + ": " + message);
}

engine::PurchaseProcessingResult PurchaseManager::ProcessPurchase(const engine::PurchaseEventArgs& purchase) {
  NotImplemented("ProcessPurchase", purchase.purchasedProduct.definition.id);
  return engine::PurchaseProcessingResult::Complete;
}

void PurchaseManager::OnPurchaseFailed(const engine::Product& product, engine::PurchaseFailureReason) {
  NotImplemented("OnPurchaseFailed", product.definition.id);
}

// The controller is not stored, so m_StoreController stays null even if this is called.
void PurchaseManager::OnInitialized(engine::IStoreController&, engine::IExtensionProvider&) {
  NotImplemented("OnInitialized", "no store");
}
