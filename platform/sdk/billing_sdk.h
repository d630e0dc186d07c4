#pragma once
// The platform's billing service as the game sees it: products registered at
// initialisation, purchases started by id, completed purchases handed to the
// listener with their receipt, which the listener confirms ("complete") or
// keeps open ("pending") to confirm later. A purchase that was never
// confirmed is delivered again at a later initialisation. Every callback runs
// on the main loop.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace plat::sdk {

enum class ProductType { Consumable, NonConsumable, Subscription };

// The billing service's reason names ("UserCancelled", ...).
enum class PurchaseFailureReason {
  PurchasingUnavailable,
  ExistingPurchasePending,
  ProductUnavailable,
  SignatureInvalid,
  UserCancelled,
  PaymentDeclined,
  DuplicateTransaction,
  Unknown,
};

enum class InitializationFailureReason { PurchasingUnavailable, NoProductsAvailable, AppNotKnown };

enum class PurchaseProcessingResult { Complete, Pending };

std::string_view ProductTypeName(ProductType type);  // "consumable", "non_consumable", "subscription"
std::optional<ProductType> ParseProductType(std::string_view name);
std::string_view PurchaseFailureReasonName(PurchaseFailureReason reason);
std::optional<PurchaseFailureReason> ParsePurchaseFailureReason(std::string_view name);
std::string_view InitializationFailureReasonName(InitializationFailureReason reason);
std::optional<InitializationFailureReason> ParseInitializationFailureReason(std::string_view name);

struct ProductDefinition {
  std::string id;
  ProductType type = ProductType::Consumable;
};

// A product as the store holds it once initialised.
struct StoreProduct {
  std::string id;
  ProductType type = ProductType::Consumable;
  std::string localizedPriceString;  // as the store shows it; may be empty
  std::string localizedPrice;        // the decimal price, such as "0.99"
  std::string isoCurrencyCode;
  std::string title;
  bool hasReceipt = false;  // owned: a confirmed non-consumable
  std::string receipt;
  std::string transactionId;
};

// A completed purchase delivered to the listener.
struct PurchaseEvent {
  StoreProduct product;  // with the purchase's receipt and transaction id
};

struct BillingListener {
  std::function<void()> initialized;
  std::function<void(InitializationFailureReason)> initializeFailed;
  std::function<void(InitializationFailureReason, const std::string& message)> initializeFailedWithMessage;
  std::function<PurchaseProcessingResult(const PurchaseEvent&)> processPurchase;
  std::function<void(const StoreProduct&, PurchaseFailureReason)> purchaseFailed;
  // The store accepted the purchase but completes it later.
  std::function<void(const StoreProduct&)> purchaseDeferred;
};

class IBillingSdk {
 public:
  virtual ~IBillingSdk() = default;
  // Registers the products (in order) and starts the initialisation; the
  // listener replaces any earlier one.
  virtual void Initialize(std::vector<ProductDefinition> products, BillingListener listener) = 0;
  virtual bool IsInitialized() const = 0;
  // The store's product of that id, once initialised.
  virtual const StoreProduct* Product(std::string_view id) const = 0;
  virtual std::vector<StoreProduct> Products() const = 0;
  virtual void InitiatePurchase(std::string_view id) = 0;
  // Confirms a purchase the listener kept pending.
  virtual void ConfirmPendingPurchase(std::string_view transactionId) = 0;
};

}  // namespace plat::sdk
