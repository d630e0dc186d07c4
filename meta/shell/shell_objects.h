#pragma once
// The shell's part of the bootstrap scene, of the save report and of the
// shell report.
namespace VeltoEngine::Core {
class BootstrapObjects;
class PanelOpeners;
class SaveReport;
class ShellReport;
}  // namespace VeltoEngine::Core

#include <memory>

namespace plat {
class World;
}

namespace Qorv::Tazzle {

struct StoreProducts;

// How a run begins: the launch loader leads through the home scene into the
// level; a direct start leaves the first scene to the caller.
enum class ShellStart { kLaunch, kDirect };

// "GameManager", "GlobalCanvas" with its panels, "TransitionLoading" with
// its overlay and, for a launch, "LoadingScene"; the sound sources "Music"
// and "UiSound"; with products, the shop's product pages and
// "InAppManager", the store, configured from them. The store's hand-off to
// the game manager and the reward panel is installed.
void AddShellObjects(VeltoEngine::Core::BootstrapObjects& objects, ShellStart start = ShellStart::kDirect,
                     std::shared_ptr<const StoreProducts> products = nullptr);
// The scenes the shell loads by name ("Home").
void RegisterShellScenes(plat::World& world);
// "Main", "Vibrate", "Sound", "Music", "CoinFreeTime", "EnergyTime", "IAPGranted",
// "Language", the daily reward's "SaveDailyReward", "SaveDailyRewardTime",
// "FirstTimeReceiveDailyReward", and the preferences "Rate", "AdjustE",
// "Automation", "Session", "TutorialDecor".
void AddShellSaveKeys(VeltoEngine::Core::SaveReport& report);
// "scenes", "lastScene", "homeActive", "transitioning", "loading", "panels",
// "home" and "daily".
void AddShellReportSections(VeltoEngine::Core::ShellReport& report);

// The panels that `--open-panel` names: "daily" (the global canvas's box)
// and "settings" (the home screen's settings panel), each once the home
// screen is loaded and no scene switch runs; "shop" (raises ShowShopEvent)
// and "rate" (GlobalCanvas::ShowRate: nothing once rated), both once the
// global canvas is up.
void AddShellPanels(VeltoEngine::Core::PanelOpeners& openers);

}  // namespace Qorv::Tazzle
