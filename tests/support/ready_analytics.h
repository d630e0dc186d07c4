#pragma once
// Analytics that sends from the first frames: the World's SDK layer with an
// instant dependency check and a live logger, for tests that read what the
// game reported from the analytics simulator's record.
#include <string>
#include <string_view>

#include "platform/sdk/sdk.h"
#include "platform/world/world.h"
#include "services/analytics/tracker_controller.h"

namespace plat::test {

inline sdk::AnalyticsSimulator& ReadyAnalytics(World& world) {
  sdk::SdkSettings settings = sdk::SdkSettings::Defaults();
  settings.SetSimulator("analytics.dependency_delay", "0");
  sdk::AnalyticsSimulator& analytics = sdk::Sdk::Install(world, std::move(settings)).analyticsSimulator();
  world.CreateGameObject("TrackerController")->AddComponent<Analytics::TrackerController>();
  world.Step();
  world.Step();
  return analytics;
}

// The text of the named parameter, or "(none)".
inline std::string Parameter(const sdk::AnalyticsCall& call, std::string_view name) {
  for (const sdk::AnalyticsParameter& p : call.parameters)
    if (p.name == name)
      if (const auto* text = std::get_if<std::string>(&p.value)) return *text;
  return "(none)";
}

}  // namespace plat::test
