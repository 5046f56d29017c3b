#pragma once
// The in-app store stand-in. There is no store on this platform: initialisation is accepted and
// answered, in the next frame on the main thread, with OnInitializeFailed (PurchasingUnavailable),
// as a device without a store account answers. Nothing is ever bought.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/engine.h"

namespace engine {

enum class ProductType { Consumable, NonConsumable, Subscription };

struct ProductDefinition {
  std::string id;
  ProductType type = ProductType::Consumable;
};

// The products an app offers, with the store module it uses.
struct ConfigurationBuilder {
  std::string storeModule = "StandardPurchasingModule";
  std::vector<ProductDefinition> products;
};

enum class InitializationFailureReason { PurchasingUnavailable, NoProductsAvailable, AppNotKnown };
enum class PurchaseFailureReason { PurchasingUnavailable, ExistingPurchasePending, ProductUnavailable,
                                   SignatureInvalid, UserCancelled, PaymentDeclined, DuplicateTransaction, Unknown };
enum class PurchaseProcessingResult { Complete, Pending };

const char* InitializationFailureReasonName(InitializationFailureReason reason);

struct Product {
  ProductDefinition definition;
};
struct PurchaseFailureDescription {
  std::string productId;
  PurchaseFailureReason reason = PurchaseFailureReason::Unknown;
  std::string message;
};
struct PurchaseEventArgs {
  Product purchasedProduct;
};

class IStoreController {
 public:
  virtual ~IStoreController() = default;
  virtual const std::vector<Product>& products() const = 0;
};
class IExtensionProvider {
 public:
  virtual ~IExtensionProvider() = default;
};

// Callbacks of the store, in the order a store declares them.
class IStoreListener {
 public:
  virtual ~IStoreListener() = default;
  virtual void OnPurchaseFailed(const Product& product, const PurchaseFailureDescription& failure) = 0;
  virtual void OnInitializeFailed(InitializationFailureReason reason) = 0;
  virtual void OnInitializeFailed(InitializationFailureReason reason, const std::string& message) = 0;
  virtual PurchaseProcessingResult ProcessPurchase(const PurchaseEventArgs& purchase) = 0;
  virtual void OnPurchaseFailed(const Product& product, PurchaseFailureReason reason) = 0;
  virtual void OnInitialized(IStoreController& controller, IExtensionProvider& extensions) = 0;
};

class StoreService : public EngineSystem {
 public:
  explicit StoreService(Engine& engine) : engine_(engine) {}
  ~StoreService() override;

  // The answer comes in the next frame, unless the listener is forgotten first or
  // `stillListening` (when given) says it is gone by then.
  void Initialize(IStoreListener& listener, const ConfigurationBuilder& configuration,
                  std::function<bool()> stillListening = {});
  void Forget(IStoreListener& listener);

 private:
  Engine& engine_;
  std::vector<IStoreListener*> waiting_;
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace engine
