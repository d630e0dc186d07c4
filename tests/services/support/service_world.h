#pragma once
// A World with the SDK layer installed from test settings (no delays unless a
// test asks for them) and the services' objects on demand.
#include <initializer_list>
#include <optional>
#include <string>
#include <utility>

#include "framework/core/bootstrap_objects.h"
#include "platform/sdk/sdk.h"
#include "platform/world/world.h"
#include "services/analytics/app_event_tracker.h"
#include "services/analytics/tracker_controller.h"
#include "services/service_objects.h"

namespace Qorv::Services::testing {

using SimSettings = std::initializer_list<std::pair<const char*, const char*>>;

inline plat::sdk::SdkSettings TestSettings(SimSettings sims = {}) {
  plat::sdk::SdkSettings settings = plat::sdk::SdkSettings::Defaults();
  settings.SetSimulator("analytics.dependency_delay", "0");
  settings.SetSimulator("remote.fetch_delay", "0");
  settings.SetSimulator("remote.values", TAZZLE_SOURCE_DIR "/data/sim/remote_config.json");
  for (const auto& [key, value] : sims) settings.SetSimulator(key, value);
  return settings;
}

// The user-property source a game manager would install: level and coins.
struct PropertySourceScope {
  explicit PropertySourceScope(int32_t level = 7, int32_t coins = 250)
      : previous(Analytics::Tracker::SetUserPropertySource(
            {[this] { return this->level; }, [this] { return this->coins; }})),
        level(level),
        coins(coins) {}
  ~PropertySourceScope() { Analytics::Tracker::SetUserPropertySource(std::move(previous)); }
  Analytics::UserPropertySource previous;
  int32_t level;
  int32_t coins;
};

class ServiceWorld {
 public:
  explicit ServiceWorld(SimSettings sims = {}) : ServiceWorld(TestSettings(sims)) {}
  explicit ServiceWorld(plat::sdk::SdkSettings settings) { plat::sdk::Sdk::Install(world, std::move(settings)); }

  // Every service object, as the bootstrap scene makes them.
  void AddServices() {
    VeltoEngine::Core::BootstrapObjects objects;
    AddServiceObjects(objects);
    objects.Build(world);
  }
  Analytics::TrackerController& AddTracker() {
    return *world.CreateGameObject("TrackerController")->AddComponent<Analytics::TrackerController>();
  }
  // Adds the logger and runs until its dependency check has passed.
  Analytics::TrackerController& ReadyTracker() {
    Analytics::TrackerController& tracker = AddTracker();
    Frames(2);
    return tracker;
  }

  void Frames(int n) {
    for (int i = 0; i < n; ++i) world.Step();
  }
  void Run(double seconds) { Frames(static_cast<int>(seconds * 60.0 + 0.5)); }

  plat::sdk::Sdk& sdk() { return world.System<plat::sdk::Sdk>(); }
  plat::sdk::AnalyticsSimulator& analytics() { return sdk().analyticsSimulator(); }

  plat::World world;
};

// "name=value" for each parameter of a call, in order.
inline std::string ParamText(const plat::sdk::AnalyticsCall& call) {
  std::string text;
  for (const auto& p : call.parameters) {
    if (!text.empty()) text += ' ';
    text += p.name + '=';
    if (const auto* s = std::get_if<std::string>(&p.value)) text += *s;
    else if (const auto* i = std::get_if<int64_t>(&p.value)) text += std::to_string(*i);
    else text += std::to_string(std::get<double>(p.value));
  }
  return text;
}

// Every call as "kind name params", oldest first.
inline std::vector<std::string> CallLines(const plat::sdk::AnalyticsSimulator& analytics) {
  std::vector<std::string> lines;
  for (const auto& call : analytics.calls())
    if (call.kind != "user_id") lines.push_back(call.kind + ' ' + call.name + (call.parameters.empty() ? "" : " ") +
                                                ParamText(call));
  return lines;
}

}  // namespace Qorv::Services::testing
