#pragma once
// The store: registers the configured products with the billing service,
// takes the store's localized prices, starts purchases one at a time and
// routes each outcome to the handler of the button that asked for it.
//
// A completed purchase is granted before it is confirmed to the store, and
// at most once: a waiting handler grants it, else the product's reward lines
// from the products data go through the shell's hand-off (placement "shop")
// and the reward panel opens. The grant and the transaction's id (kept under
// "IAPGranted") are saved together; a delivery of a granted id is confirmed
// without a grant, and a purchase that granted nothing stays unconfirmed so
// the store delivers it again.
#include <functional>
#include <map>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "framework/core/singleton.h"
#include "platform/sdk/billing_sdk.h"
#include "services/rewards/reward_records.h"
#include "services/store/product_item.h"

namespace Qorv::Tazzle {

class InAppManager final : public VeltoEngine::Core::Singleton<InAppManager> {
 public:
  // The outcome of a purchase (success, the failure reason's name); on
  // success it grants and returns whether anything was granted.
  using PurchaseResult = std::function<bool(bool success, const std::string& error)>;
  using CallbackMap = std::map<std::string, PurchaseResult, std::less<>>;

  std::vector<ProductItem> products;  // scene data, registered in this order
  // Scene data: each product's reward lines, for purchases that complete
  // with no handler waiting.
  std::map<std::string, std::vector<ItemIconWithQuantity>, std::less<>> productRewards;
  bool m_PurchaseInProgress = false;

  bool IsInitialized() const { return isInitialized; }
  bool IsInitializing() const { return isInitializing; }
  // The store controller once initialised, else null.
  plat::sdk::IBillingSdk* Controller() const { return isInitialized ? controller_ : nullptr; }

  // One waiting handler per product id, for the whole run.
  static CallbackMap& callBackPurchase();

  // Starts buying `id`. Dropped, `result` never called, while a purchase is
  // in progress or the store is not initialised (an idle store starts its
  // initialisation first). A handler still waiting for the same product is
  // replaced.
  void Purchase(const std::string& id, PurchaseResult result);
  static void PurchaseProduct(const std::string& id, PurchaseResult result);
  // (Re)starts the billing service's initialisation.
  void Initialized();

  const ProductItem* FindProduct(std::string_view id) const;
  // Whether the store holds a receipt for the product (owned).
  bool HasReceipt(std::string_view id) const;

 protected:
  void Start() override;

 private:
  void OnInitialized();
  void OnInitializeFailed(plat::sdk::InitializationFailureReason reason, const std::string& message);
  plat::sdk::PurchaseProcessingResult ProcessPurchase(const plat::sdk::PurchaseEvent& event);
  void OnPurchaseFailed(const plat::sdk::StoreProduct& product, plat::sdk::PurchaseFailureReason reason);
  void OnPurchaseDeferred(const plat::sdk::StoreProduct& product);
  bool GrantFromData(const std::string& id);
  static void ReportToAttribution(const plat::sdk::StoreProduct& purchased);

  bool isInitialized = false;
  bool isInitializing = false;
  plat::sdk::IBillingSdk* controller_ = nullptr;  // the World's SDK layer, which outlives this component
};

// The reward panel's rows of reward lines: the line's icon, and its text, or
// its quantity as decimal text when the text is empty.
std::vector<RewardInfo> RewardRows(std::span<const ItemIconWithQuantity> rewards);

}  // namespace Qorv::Tazzle
