#pragma once
// The shell's part of the bootstrap scene and of the save report.
namespace VeltoEngine::Core {
class BootstrapObjects;
class SaveReport;
}  // namespace VeltoEngine::Core

#include <memory>

namespace Qorv::Tazzle {

struct StoreProducts;

// "GameManager" and "GlobalCanvas" with its panels; with products, the shop's
// product pages and "InAppManager", the store, configured from them. The
// store's hand-off to the game manager and the reward panel is installed.
void AddShellObjects(VeltoEngine::Core::BootstrapObjects& objects,
                     std::shared_ptr<const StoreProducts> products = nullptr);
// "Main", "Vibrate", "Sound", "Music", "CoinFreeTime", "EnergyTime", "IAPGranted" and the
// preferences "Rate", "AdjustE", "Automation".
void AddShellSaveKeys(VeltoEngine::Core::SaveReport& report);

}  // namespace Qorv::Tazzle
