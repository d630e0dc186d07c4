#pragma once
// The shell's part of the bootstrap scene and of the save report.
namespace VeltoEngine::Core {
class BootstrapObjects;
class PanelOpeners;
class SaveReport;
}  // namespace VeltoEngine::Core

namespace Qorv::Tazzle {

// "GameManager" and "GlobalCanvas" with its panels.
void AddShellObjects(VeltoEngine::Core::BootstrapObjects& objects);
// "Main", "Vibrate", "Sound", "Music", "CoinFreeTime", "EnergyTime", the daily
// reward's "SaveDailyReward", "SaveDailyRewardTime",
// "FirstTimeReceiveDailyReward", and the preferences "Rate", "AdjustE",
// "Automation".
void AddShellSaveKeys(VeltoEngine::Core::SaveReport& report);

// The panels of the global canvas that `--open-panel` names: "daily".
void AddShellPanels(VeltoEngine::Core::PanelOpeners& openers);

}  // namespace Qorv::Tazzle
