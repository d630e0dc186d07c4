/*
 * Hands the bootstrap a name and a building function for each service object, and tells the save
 * report which preferences the services own. The preference list is derived from the remote key
 * table, so a new cached key is reported without a change here.
 */
#include "services/service_objects.h"

#include <string>

#include "framework/core/bootstrap_objects.h"
#include "framework/core/save_report.h"
#include "platform/sdk/attribution_sdk.h"
#include "platform/sdk/sdk.h"
#include "platform/world/world.h"
#include "services/analytics/tracker_controller.h"
#include "services/remote/manager.h"
#include "services/remote/remote_config_control.h"
#include "services/remote/remote_values.h"

namespace Qorv::Services {

void AddServiceObjects(VeltoEngine::Core::BootstrapObjects& objects) {
  objects.Add("Manager", [](plat::GameObject& object) { object.AddComponent<Manager>(); });
  objects.Add("RemoteConfigControl", [](plat::GameObject& object) { object.AddComponent<RemoteConfigControl>(); });
  objects.Add("TrackerController",
              [](plat::GameObject& object) { object.AddComponent<Analytics::TrackerController>(); });
  objects.Add("AttributionSdk", [](plat::GameObject& object) {
    // Read inside the function, so the settings are fetched when the object is built and not when
    // it is registered.
    const plat::sdk::SdkSettings& settings = plat::sdk::Sdk::Get().settings();
    plat::DontDestroyOnLoad(&object);
    auto* component = object.AddComponent<plat::sdk::AttributionSdkComponent>();
    component->appToken = settings.attribution.appToken;
    component->environment = settings.attribution.environment;
  });
}

void AddServiceSaveKeys(VeltoEngine::Core::SaveReport& report) {
  for (const RemoteKey& key : RemoteKeys()) {
    // Skips level_config, which is cached as a file, and the two rate keys, which are not cached.
    if (key.cache != RemoteCache::Fixed && key.cache != RemoteCache::FieldValue) continue;
    const std::string name(key.key);
    // The field's type decides the preference's type; only ID_Admob_Bidding reaches the string
    // branch.
    if (std::holds_alternative<int32_t RemoteValues::*>(key.field)) report.AddIntPreference(name);
    else if (std::holds_alternative<float RemoteValues::*>(key.field)) report.AddFloatPreference(name);
    else report.AddStringPreference(name);
  }
  // Not a remote key, so the loop above does not cover it.
  report.AddIntPreference(std::string(Manager::kTimePlayKey));
}

}  // namespace Qorv::Services
