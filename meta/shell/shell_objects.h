#pragma once
// The shell's part of the bootstrap scene, of the save report and of the
// shell report.
namespace VeltoEngine::Core {
class BootstrapObjects;
class PanelOpeners;
class SaveReport;
class ShellReport;
}  // namespace VeltoEngine::Core

namespace plat {
class World;
}

namespace Qorv::Tazzle {

// How a run begins: the launch loader leads through the home scene into the
// level; a direct start leaves the first scene to the caller.
enum class ShellStart { kLaunch, kDirect };

// "GameManager", "GlobalCanvas" with its panels, "TransitionLoading" with
// its overlay and, for a launch, "LoadingScene".
void AddShellObjects(VeltoEngine::Core::BootstrapObjects& objects, ShellStart start = ShellStart::kDirect);
// The scenes the shell loads by name ("Home").
void RegisterShellScenes(plat::World& world);
// "Main", "Vibrate", "Sound", "Music", "CoinFreeTime", "EnergyTime", the daily
// reward's "SaveDailyReward", "SaveDailyRewardTime",
// "FirstTimeReceiveDailyReward", and the preferences "Rate", "AdjustE",
// "Automation", "Session".
void AddShellSaveKeys(VeltoEngine::Core::SaveReport& report);
// "scenes", "lastScene", "homeActive", "transitioning", "loading", "panels",
// "home", "daily", "freeCoins" and "missions".
void AddShellReportSections(VeltoEngine::Core::ShellReport& report);

// The panels that `--open-panel` names, each once the home screen is loaded
// and no scene switch runs: "daily" (the global canvas's box) and
// "missions" (the weekly mission board).
void AddShellPanels(VeltoEngine::Core::PanelOpeners& openers);

}  // namespace Qorv::Tazzle
