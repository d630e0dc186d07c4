#pragma once
// The shell's part of the bootstrap scene and of the save report.
namespace VeltoEngine::Core {
class BootstrapObjects;
class SaveReport;
}  // namespace VeltoEngine::Core

namespace Qorv::Tazzle {

// "GameManager" and "GlobalCanvas" with its panels.
void AddShellObjects(VeltoEngine::Core::BootstrapObjects& objects);
// "Main", "Vibrate", "Sound", "Music", "CoinFreeTime", "EnergyTime" and the
// preferences "Rate", "AdjustE", "Automation".
void AddShellSaveKeys(VeltoEngine::Core::SaveReport& report);

}  // namespace Qorv::Tazzle
