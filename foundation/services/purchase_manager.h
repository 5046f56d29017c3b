#pragma once
// Starts the in-app purchasing service with an empty product list. No part of the game buys
// anything; the store's callbacks are left unimplemented and say so with a warning, once each.
#include <string>

#include "engine/services/store_service.h"
#include "foundation/core/singleton.h"

class PurchaseManager : public Singleton<PurchaseManager>, public engine::IStoreListener {
 public:
  void InitializePurchasing();

  void OnPurchaseFailed(const engine::Product& product, const engine::PurchaseFailureDescription& failure) override;
  void OnInitializeFailed(engine::InitializationFailureReason reason) override;
  void OnInitializeFailed(engine::InitializationFailureReason reason, const std::string& message) override;
  engine::PurchaseProcessingResult ProcessPurchase(const engine::PurchaseEventArgs& purchase) override;
  void OnPurchaseFailed(const engine::Product& product, engine::PurchaseFailureReason reason) override;
  void OnInitialized(engine::IStoreController& controller, engine::IExtensionProvider& extensions) override;

  // Never set: the store never initialises.
  engine::IStoreController* m_StoreController = nullptr;

 protected:
  void Start() override { InitializePurchasing(); }
  void OnDestroy() override;

 private:
  void NotImplemented(const std::string& callback, const std::string& detail);
  bool noStoreSaid_ = false;
};
