#include "foundation/services/purchase_manager.h"

#include <string>

#include "engine/log/log.h"

namespace {
void NotImplemented(const std::string& callback) {
  engine::LogError("PurchaseManager." + callback + " is not implemented");
}
}  // namespace

void PurchaseManager::InitializePurchasing() {
  engine::ConfigurationBuilder builder;  // the standard module, no products
  auto self = RefAs<PurchaseManager>();
  engine().Get<engine::StoreService>().Initialize(*this, builder, [self] { return static_cast<bool>(self); });
}

void PurchaseManager::OnDestroy() {
  if (auto* store = engine().Find<engine::StoreService>()) store->Forget(*this);
}

void PurchaseManager::OnPurchaseFailed(const engine::Product& product, const engine::PurchaseFailureDescription&) {
  NotImplemented("OnPurchaseFailed (" + product.definition.id + ")");
}

void PurchaseManager::OnInitializeFailed(engine::InitializationFailureReason reason) {
  NotImplemented(std::string("OnInitializeFailed (") + engine::InitializationFailureReasonName(reason) + ")");
}

void PurchaseManager::OnInitializeFailed(engine::InitializationFailureReason reason, const std::string& message) {
  NotImplemented(std::string("OnInitializeFailed (") + engine::InitializationFailureReasonName(reason) + ": " +
                 message + ")");
}

engine::PurchaseProcessingResult PurchaseManager::ProcessPurchase(const engine::PurchaseEventArgs& purchase) {
  NotImplemented("ProcessPurchase (" + purchase.purchasedProduct.definition.id + ")");
  return engine::PurchaseProcessingResult::Complete;
}

void PurchaseManager::OnPurchaseFailed(const engine::Product& product, engine::PurchaseFailureReason) {
  NotImplemented("OnPurchaseFailed (" + product.definition.id + ")");
}

void PurchaseManager::OnInitialized(engine::IStoreController&, engine::IExtensionProvider&) {
  NotImplemented("OnInitialized");
}
