/*
 * Connects one shop button to InAppManager. Refresh and IsPaid only read the manager's state,
 * while Purchase passes it a handler that runs when the outcome arrives. That handler does the
 * granting itself, and its return value decides whether the manager confirms the purchase.
 */
#include "services/store/item_in_app_ui.h"

#include "platform/ui/text.h"
#include "platform/ui/toggle.h"
#include "services/analytics/app_event_tracker.h"
#include "services/common/run_warnings.h"
#include "services/store/in_app_manager.h"
#include "services/store/purchase_hand_off.h"

namespace Qorv::Tazzle {

void ItemInAppUI::Refresh() {
  const InAppManager* manager = InAppManager::Instance();
  // Without a manager or a matching product the label keeps the text it has.
  if (plat::Text* label = textPrice.Get())
    if (const ProductItem* product = manager ? manager->FindProduct(id) : nullptr) label->SetText(product->price);
  // Left alone until the store is initialised, since HasReceipt answers false before then and
  // would show an owned product as not owned.
  if (plat::Toggle* owned = toggleNonConsume.Get(); owned && manager && manager->IsInitialized())
    owned->SetIsOnWithoutNotify(manager->HasReceipt(id));
}

bool ItemInAppUI::IsPaid() const {
  const InAppManager* manager = InAppManager::Instance();
  return manager && manager->IsInitialized() && manager->HasReceipt(id);
}

void ItemInAppUI::Purchase() {
  AppEventTracker::IAP_PurchaseClick(id, placement);
  InAppManager* manager = InAppManager::Instance();
  if (!manager) {
    Services::WarnOncePerRun("ItemInAppUI.NoStore", "ItemInAppUI: no store is loaded; the purchase of " + id +
                                                        " is not started");
    return;
  }
  // The handler keeps what it grants by value: the purchase may complete
  // after the shop has closed or this button is gone.
  const plat::Ref<ItemInAppUI> self(this);
  manager->Purchase(id, [self, id = id, placement = placement, rewards = rewards](bool success,
                                                                                   const std::string& error) {
    bool granted = false;
    // May be null by now; only the toggle and the two events need the button, the grant does not.
    ItemInAppUI* button = self.Get();
    if (success) {
      const PurchaseHandOff& handOff = PurchaseHandOff::Current();
      std::vector<ItemWithQuantity> lines;
      for (const ItemIconWithQuantity& entry : rewards) lines.push_back(entry.item);
      // With no hand-off or no reward lines, granted stays false and the purchase remains pending.
      if (handOff && !lines.empty()) {
        handOff.claim(lines, placement);
        granted = true;
        if (handOff.showRewards) handOff.showRewards(RewardRows(rewards));
      }
      const InAppManager* store = InAppManager::Instance();
      if (plat::Toggle* owned = button ? button->toggleNonConsume.Get() : nullptr; owned && store && store->IsInitialized())
        owned->SetIsOn(true);
      if (button && button->onPurchaseSuccessEvent) button->onPurchaseSuccessEvent();
    } else if (button && button->onPurchaseFailedEvent) {
      button->onPurchaseFailedEvent();
    }
    AppEventTracker::IAP_PurchaseResult(id, placement, success, error);
    // True lets ProcessPurchase record the transaction and confirm it; false leaves it for another
    // delivery.
    return granted;
  });
}

}  // namespace Qorv::Tazzle
