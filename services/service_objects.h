#pragma once
// The services' part of the bootstrap scene and of the save report.
namespace VeltoEngine::Core {
class BootstrapObjects;
class SaveReport;
}  // namespace VeltoEngine::Core

namespace Qorv::Services {

// Manager, RemoteConfigControl, TrackerController, the attribution SDK's
// component (with the app token and environment of the settings), the
// dispatcher of main-thread work, AdsManager and AdsConsentController.
void AddServiceObjects(VeltoEngine::Core::BootstrapObjects& objects);

// The preferences the services own: every cached remote key, "time_play",
// "Total_Revenue" and "SessionGame".
void AddServiceSaveKeys(VeltoEngine::Core::SaveReport& report);

}  // namespace Qorv::Services
