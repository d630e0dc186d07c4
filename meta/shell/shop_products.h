#pragma once
// The current game's store wiring: its products data (booster lines named by
// their BoosterType names), the InAppManager's scene data made from it, and
// the hand-off through which a completed purchase reaches the game manager's
// claim and the global canvas's reward panel.
#include <filesystem>
#include <memory>

#include "services/store/store_products.h"

namespace Qorv::Tazzle {

class InAppManager;

// The shipped file is data/store/products.json.
std::shared_ptr<const StoreProducts> LoadShopProducts(const std::filesystem::path& file);
// The manager's products in file order and each product's reward lines.
void ConfigureInAppManager(InAppManager& manager, const StoreProducts& products);
// Grants through GameManager::Claim and shows the rows in the reward panel.
void InstallShellPurchaseHandOff();

}  // namespace Qorv::Tazzle
