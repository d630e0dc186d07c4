/*
 * Drives a purchase from the tap to its confirmation. Initialized registers the products and a set
 * of callbacks with the billing service; Purchase stores a handler under the product id and starts
 * the buy; the service then answers through ProcessPurchase, OnPurchaseFailed or
 * OnPurchaseDeferred. Each of these clears m_PurchaseInProgress, which otherwise holds back
 * further purchases. ProcessPurchase's return value is what confirms a purchase or leaves it for
 * another delivery, so it says Complete only after the grant is saved.
 */
#include "services/store/in_app_manager.h"

#include <algorithm>
#include <utility>

#include "platform/log/log.h"
#include "platform/sdk/sdk.h"
#include "platform/storage/save_store.h"
#include "platform/world/world.h"
#include "services/attribution/attribution_event_tracking.h"
#include "services/common/run_state.h"
#include "services/store/granted_transactions.h"
#include "services/store/item_in_app_ui.h"
#include "services/store/purchase_hand_off.h"

namespace Qorv::Tazzle {

using plat::sdk::PurchaseProcessingResult;

// A line with empty text and quantity 50 gives a row reading "50".
std::vector<RewardInfo> RewardRows(std::span<const ItemIconWithQuantity> rewards) {
  std::vector<RewardInfo> rows;
  rows.reserve(rewards.size());
  for (const ItemIconWithQuantity& entry : rewards)
    rows.push_back({entry.icon, entry.text.empty() ? std::to_string(entry.item.quantity) : entry.text});
  return rows;
}

// Kept in the run's state and not in the component, so a waiting handler does not depend on this
// manager's lifetime.
InAppManager::CallbackMap& InAppManager::callBackPurchase() { return Services::RunState<CallbackMap>(); }

void InAppManager::Start() {
  if (!isInitialized && !isInitializing) Initialized();
}

void InAppManager::Initialized() {
  std::vector<plat::sdk::ProductDefinition> definitions;
  definitions.reserve(products.size());
  for (const ProductItem& item : products) definitions.push_back({item.id, item.ProductType});
  // The callbacks hold this reference instead of a bare pointer, and each one checks it, because
  // the billing service may call after the component is gone.
  const plat::Ref<InAppManager> self(this);
  plat::sdk::BillingListener listener;
  listener.initialized = [self] {
    if (InAppManager* m = self.Get()) m->OnInitialized();
  };
  listener.initializeFailed = [self](plat::sdk::InitializationFailureReason reason) {
    if (InAppManager* m = self.Get()) m->OnInitializeFailed(reason, "");
  };
  listener.initializeFailedWithMessage = [self](plat::sdk::InitializationFailureReason reason,
                                                const std::string& message) {
    if (InAppManager* m = self.Get()) m->OnInitializeFailed(reason, message);
  };
  listener.processPurchase = [self](const plat::sdk::PurchaseEvent& event) {
    InAppManager* m = self.Get();
    if (m) return m->ProcessPurchase(event);
    plat::Log::Warning("InAppManager: " + event.product.id + " completed with no store loaded; left unconfirmed");
    // Nobody is there to grant, so the purchase must stay unconfirmed; Complete here would lose
    // what the player paid for.
    return PurchaseProcessingResult::Pending;
  };
  listener.purchaseFailed = [self](const plat::sdk::StoreProduct& product, plat::sdk::PurchaseFailureReason reason) {
    if (InAppManager* m = self.Get()) m->OnPurchaseFailed(product, reason);
  };
  listener.purchaseDeferred = [self](const plat::sdk::StoreProduct& product) {
    if (InAppManager* m = self.Get()) m->OnPurchaseDeferred(product);
  };
  // Set before the call: if the service answered from inside Initialize, setting it afterwards
  // would leave the flag stuck and block every retry.
  isInitializing = true;
  plat::sdk::Sdk::Get().billing().Initialize(std::move(definitions), std::move(listener));
}

void InAppManager::OnInitialized() {
  controller_ = &plat::sdk::Sdk::Get().billing();
  isInitialized = true;
  isInitializing = false;
  for (ProductItem& item : products) {
    const plat::sdk::StoreProduct* product = controller_->Product(item.id);
    // A product the store does not know, or reports without a price text, keeps its configured
    // price.
    if (product && !product->localizedPriceString.empty()) item.price = product->localizedPriceString;
  }
  plat::Log::Info("InAppManager: the store is initialised");
  // Buttons already built (a shop opened while the store started) take the store's prices.
  for (ItemInAppUI* button : plat::World::Current().FindObjectsOfType<ItemInAppUI>(true)) button->Refresh();
}

void InAppManager::OnInitializeFailed(plat::sdk::InitializationFailureReason reason, const std::string& message) {
  // With both flags now false, the next Purchase or Start begins the initialisation again.
  isInitializing = false;
  plat::Log::Warning("InAppManager: the store did not initialise (" +
                     std::string(plat::sdk::InitializationFailureReasonName(reason)) +
                     (message.empty() ? "" : ": " + message) + "); a later purchase retries");
}

void InAppManager::Purchase(const std::string& id, PurchaseResult result) {
  if (!isInitialized && !isInitializing) Initialized();
  // Tested after the initialisation was started: if that has not finished by now, this request is
  // dropped and the player has to tap again.
  if (m_PurchaseInProgress || !isInitialized) return;
  CallbackMap& callbacks = callBackPurchase();
  // An entry can exist with an empty function, left behind when an earlier outcome took its
  // handler; only a live one is worth logging.
  if (auto it = callbacks.find(id); it != callbacks.end() && it->second)
    plat::Log::Info("InAppManager: a new request for " + id + " replaces the handler still waiting");
  callbacks.insert_or_assign(id, std::move(result));
  // Set before the call for the same reason as isInitializing: an outcome delivered from inside
  // InitiatePurchase must be able to clear it.
  m_PurchaseInProgress = true;
  controller_->InitiatePurchase(id);
}

void InAppManager::PurchaseProduct(const std::string& id, PurchaseResult result) {
  if (InAppManager* manager = Instance()) manager->Purchase(id, std::move(result));
}

const ProductItem* InAppManager::FindProduct(std::string_view id) const {
  const auto it = std::find_if(products.begin(), products.end(), [id](const ProductItem& p) { return p.id == id; });
  return it == products.end() ? nullptr : &*it;
}

// False also means "not known yet" while the store is not initialised, so check IsInitialized
// before treating it as not owned.
bool InAppManager::HasReceipt(std::string_view id) const {
  const plat::sdk::StoreProduct* product = controller_ && isInitialized ? controller_->Product(id) : nullptr;
  return product && product->hasReceipt;
}

PurchaseProcessingResult InAppManager::ProcessPurchase(const plat::sdk::PurchaseEvent& event) {
  m_PurchaseInProgress = false;
  const std::string& id = event.product.id;
  const std::string& transaction = event.product.transactionId;
  // Comes before any grant. A transaction whose confirmation was lost arrives again with the same
  // id and must be completed, or the store would go on delivering it.
  if (GrantedTransactions::Contains(transaction)) {
    plat::Log::Info("InAppManager: " + transaction + " (" + id + ") was granted before; confirmed without a grant");
    return PurchaseProcessingResult::Complete;
  }
  {
    // The grant and the transaction's id land in the save file together.
    plat::SaveGroup group;
    PurchaseResult handler;
    CallbackMap& callbacks = callBackPurchase();
    // The handler is taken out of the map before it runs, so it runs at most once, and a new
    // request it makes for the same product is not wiped afterwards.
    if (auto it = callbacks.find(id); it != callbacks.end()) handler = std::exchange(it->second, nullptr);
    // The handler's own answer decides whether anything was granted. The data path serves
    // purchases with no handler, such as one completing after a restart.
    const bool granted = handler ? handler(true, "") : GrantFromData(id);
    if (!granted) {
      plat::Log::Warning("InAppManager: " + transaction + " (" + id + ") granted nothing; left unconfirmed");
      return PurchaseProcessingResult::Pending;
    }
    // The id is added first and the group committed second; both must succeed before the store is
    // told Complete.
    if (!GrantedTransactions::Add(transaction) || !group.Commit()) {
      plat::Log::Error("InAppManager: the grant of " + transaction + " could not be saved; left unconfirmed");
      return PurchaseProcessingResult::Pending;
    }
  }
  // Reached only by a newly granted and saved purchase, so a repeated delivery is not reported as
  // revenue twice.
  ReportToAttribution(event.product);
  return PurchaseProcessingResult::Complete;
}

// Returns false, leaving the purchase unconfirmed, when the product has no reward lines or no
// shell has installed its hand-off.
bool InAppManager::GrantFromData(const std::string& id) {
  const auto it = productRewards.find(id);
  if (it == productRewards.end() || it->second.empty()) {
    plat::Log::Warning("InAppManager: no reward lines are known for " + id);
    return false;
  }
  const PurchaseHandOff& handOff = PurchaseHandOff::Current();
  if (!handOff) {
    plat::Log::Warning("InAppManager: no shell takes the rewards of " + id);
    return false;
  }
  std::vector<ItemWithQuantity> lines;
  for (const ItemIconWithQuantity& entry : it->second) lines.push_back(entry.item);
  handOff.claim(lines, "shop");
  // Display only: the grant is already made, so a missing panel does not change the result.
  if (handOff.showRewards) handOff.showRewards(RewardRows(it->second));
  return true;
}

void InAppManager::ReportToAttribution(const plat::sdk::StoreProduct& purchased) {
  const Services::CompletedPurchase purchase{purchased.id, purchased.localizedPrice, purchased.isoCurrencyCode,
                                             purchased.transactionId, purchased.receipt};
  Services::AttributionEventTracking::TrackPurchase(purchase);
  Services::AttributionEventTracking::TrackPurchaseRevenue(purchase);
}

// The product may have no handler, or one already used; both are passed over. The handler's return
// value has no meaning on failure and is ignored.
void InAppManager::OnPurchaseFailed(const plat::sdk::StoreProduct& product, plat::sdk::PurchaseFailureReason reason) {
  m_PurchaseInProgress = false;
  CallbackMap& callbacks = callBackPurchase();
  const auto it = callbacks.find(product.id);
  if (it == callbacks.end()) return;
  if (PurchaseResult handler = std::exchange(it->second, nullptr))
    handler(false, std::string(plat::sdk::PurchaseFailureReasonName(reason)));
}

void InAppManager::OnPurchaseDeferred(const plat::sdk::StoreProduct& product) {
  // Frees the store for other purchases while this one waits, possibly for long. The handler stays
  // in the map, where ProcessPurchase finds it if the completion comes in this run.
  m_PurchaseInProgress = false;
  plat::Log::Info("InAppManager: the purchase of " + product.id +
                  " is deferred by the store; its handler waits for the completion");
}

}  // namespace Qorv::Tazzle
