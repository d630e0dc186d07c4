#pragma once
// How a tray puzzle run starts: its part of the bootstrap scene (in place of
// the current game's shell objects), its scenes, and what the save report and
// the shell report show of it.
#include <string_view>

namespace VeltoEngine::Core {
class BootstrapObjects;
class SaveReport;
class ShellReport;
}  // namespace VeltoEngine::Core

namespace plat {
class World;
}

namespace Qorv::Loftra {

inline constexpr const char* kTrayGameObject = "GameManager";
inline constexpr const char* kPaidMatchKey = "PaidMatch";
inline constexpr const char* kTrayTimeKeeperObject = "TimeKeeper";
inline constexpr const char* kGlobalTimeGroup = "Global";

// "SampleScene" and "Menu".
bool IsTrayScene(std::string_view name);
// One object kept across loads with the game manager (bound to the shared
// assets) and the music source, the time keeper with the group "Global"
// (under the root), and the global canvas.
void AddTrayObjects(VeltoEngine::Core::BootstrapObjects& objects);
// The same objects built in `world` at once, as a bootstrap scene would
// (tests and benchmarks that load a tray scene directly).
void BuildTrayObjects(plat::World& world);
// "Menu" (the level scene registers with the tray data).
void RegisterTrayScenes(plat::World& world);
// "Main", "EnergyTime", "CoinFreeTime", "Language", "Vibrate", "Sound",
// "Music", "Table" (read from "SaveFile1") and the preferences "AdjustE",
// "Tutorial" and "PaidMatch".
void AddTraySaveKeys(VeltoEngine::Core::SaveReport& report);
// "scenes" and "tray".
void AddTrayReportSections(VeltoEngine::Core::ShellReport& report);

}  // namespace Qorv::Loftra
