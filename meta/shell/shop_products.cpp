/*
 * Connects the store service to this game's boosters, claims and reward panel. Products are loaded
 * with booster names resolved to BoosterType numbers, then copied into the InAppManager, while the
 * hand-off gives the store two callbacks, one that grants and one that shows.
 */
#include "meta/shell/shop_products.h"

#include "board/level_data/booster_type.h"
#include "meta/shell/game_manager.h"
#include "meta/shell/global_canvas.h"
#include "platform/log/log.h"
#include "services/store/in_app_manager.h"
#include "services/store/purchase_hand_off.h"

namespace Qorv::Tazzle {

std::shared_ptr<const StoreProducts> LoadShopProducts(const std::filesystem::path& file) {
  return std::make_shared<const StoreProducts>(
      LoadStoreProducts(file, [](std::string_view name) -> std::optional<int32_t> {
        // An unknown name is passed back as nullopt, leaving the loader to deal with it.
        const std::optional<BoosterType> type = ParseBoosterType(name);
        if (!type) return std::nullopt;
        return static_cast<int32_t>(*type);
      }));
}

void ConfigureInAppManager(InAppManager& manager, const StoreProducts& products) {
  // Clearing first makes a repeated call replace the earlier products instead of adding to them.
  manager.products.clear();
  manager.productRewards.clear();
  for (const StoreProductData& data : products.products) {
    manager.products.push_back(data.product);
    manager.productRewards.emplace(data.product.id, data.rewards);
  }
}

void InstallShellPurchaseHandOff() {
  PurchaseHandOff handOff;
  handOff.claim = [](std::span<const ItemWithQuantity> lines, std::string_view placement) {
    // Creates the manager when none is loaded, as every claim does.
    GameManager::Instance()->Claim(lines, placement);
  };
  handOff.showRewards = [](std::span<const RewardInfo> rows) {
    GlobalCanvas* canvas = GlobalCanvas::Instance();
    // Only the display depends on the panel; the grant goes through the separate claim callback.
    if (PanelReward* panel = canvas ? canvas->panelReward.Get() : nullptr) panel->ShowRewards(rows);
    else plat::Log::Warning("Store: no reward panel to show the purchase in");
  };
  PurchaseHandOff::Install(std::move(handOff));
}

}  // namespace Qorv::Tazzle
