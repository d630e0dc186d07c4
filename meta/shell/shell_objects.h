#pragma once
// The shell's part of the bootstrap scene and of the save report.
namespace VeltoEngine::Core {
class BootstrapObjects;
class SaveReport;
}  // namespace VeltoEngine::Core

namespace Qorv::Tazzle {

// "GameManager", "GlobalCanvas" with its panels, and the sound sources
// "Music" and "UiSound".
void AddShellObjects(VeltoEngine::Core::BootstrapObjects& objects);
// "Main", "Vibrate", "Sound", "Music", "CoinFreeTime", "EnergyTime",
// "Language" and the preferences "Rate", "AdjustE", "Automation",
// "TutorialDecor".
void AddShellSaveKeys(VeltoEngine::Core::SaveReport& report);

}  // namespace Qorv::Tazzle
