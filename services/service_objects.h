#pragma once
// The services' part of the bootstrap scene and of the save report.
namespace VeltoEngine::Core {
class BootstrapObjects;
class SaveReport;
}  // namespace VeltoEngine::Core

namespace Qorv::Services {

// Manager, RemoteConfigControl, TrackerController and the attribution SDK's
// component (with the app token and environment of the settings); they live
// for the whole run.
void AddServiceObjects(VeltoEngine::Core::BootstrapObjects& objects);

// The preferences the services own: every cached remote key and "time_play".
void AddServiceSaveKeys(VeltoEngine::Core::SaveReport& report);

}  // namespace Qorv::Services
