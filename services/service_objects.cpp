#include "services/service_objects.h"

#include "platform/sdk/attribution_sdk.h"
#include "platform/sdk/sdk.h"
#include "platform/world/world.h"
#include "services/analytics/tracker_controller.h"
#include "services/remote/manager.h"
#include "services/remote/remote_config_control.h"

namespace Qorv::Services {

void AddServiceObjects(plat::World& world) {
  world.CreateGameObject("Manager")->AddComponent<Manager>();
  world.CreateGameObject("RemoteConfigControl")->AddComponent<RemoteConfigControl>();
  world.CreateGameObject("TrackerController")->AddComponent<Analytics::TrackerController>();
  const plat::sdk::SdkSettings& settings = plat::sdk::Sdk::Get().settings();
  plat::GameObject* attribution = world.CreateGameObject("AttributionSdk");
  plat::DontDestroyOnLoad(attribution);
  auto* component = attribution->AddComponent<plat::sdk::AttributionSdkComponent>();
  component->appToken = settings.attribution.appToken;
  component->environment = settings.attribution.environment;
}

}  // namespace Qorv::Services
