#pragma once
// Ads that serve from the first frames: the World's SDK layer with instant
// analytics, an ad SDK that starts and loads without delay and closes its
// test ads by itself, the dispatcher of main-thread work, a live logger and
// the ads manager, started and run until its first ads have loaded. The
// dispatcher's shared queue outlives a World, so the rig empties it first.
#include <initializer_list>
#include <utility>

#include "framework/core/manager_update_dispatcher.h"
#include "platform/sdk/attribution_sdk.h"
#include "platform/sdk/sdk.h"
#include "platform/world/world.h"
#include "services/ads/ads_manager.h"
#include "services/analytics/tracker_controller.h"
#include "services/remote/manager.h"
#include "services/remote/remote_config_control.h"

namespace plat::test {

using AdSims = std::initializer_list<std::pair<const char*, const char*>>;

inline constexpr float kRigCountdown = 1.0f;  // seconds of the rig's test ads

inline sdk::SdkSettings AdRigSettings(AdSims sims = {}) {
  sdk::SdkSettings settings = sdk::SdkSettings::Defaults();
  settings.SetSimulator("analytics.dependency_delay", "0");
  settings.SetSimulator("remote.fetch_delay", "0");
  settings.SetSimulator("remote.values", TAZZLE_SOURCE_DIR "/data/sim/remote_config.json");
  settings.SetSimulator("ads.init_delay", "0");
  settings.SetSimulator("ads.load_delay", "0");
  settings.SetSimulator("ads.countdown", "1");
  settings.SetSimulator("ads.auto_close", "0.5");
  for (const auto& [key, value] : sims) settings.SetSimulator(key, value);
  return settings;
}

// Builds the ads objects in `world` (its SDK already installed) and runs
// until the remote values have arrived; the ad SDK is not started.
inline Qorv::Loftra::AdsManager& AddAdsObjects(World& world) {
  Qorv::Scripts::ManagerUpdateDispatcher::actionCallBack().Clear();
  world.CreateGameObject("ManagerUpdateDispatcher")->AddComponent<Qorv::Scripts::ManagerUpdateDispatcher>();
  world.CreateGameObject("Manager")->AddComponent<Qorv::Services::Manager>();
  world.CreateGameObject("RemoteConfigControl")->AddComponent<Qorv::Services::RemoteConfigControl>();
  world.CreateGameObject("TrackerController")->AddComponent<Analytics::TrackerController>();
  auto* attribution = world.CreateGameObject("AttributionSdk")->AddComponent<sdk::AttributionSdkComponent>();
  attribution->appToken = sdk::Sdk::Get().settings().attribution.appToken;
  auto& ads = *world.CreateGameObject("AdsManager")->AddComponent<Qorv::Loftra::AdsManager>();
  for (int frame = 0; frame < 5; ++frame) world.Step();
  return ads;
}

// Starts the SDK and runs until the first interstitial and rewarded ad are
// ready (their first loads are asked 1 s after the start).
inline void StartAds(World& world, Qorv::Loftra::AdsManager& ads) {
  ads.InitMediationSdk();
  for (int frame = 0; frame < 75; ++frame) world.Step();
}

// The whole rig.
inline Qorv::Loftra::AdsManager& ReadyAds(World& world, sdk::SdkSettings settings) {
  sdk::Sdk::Install(world, std::move(settings));
  Qorv::Loftra::AdsManager& ads = AddAdsObjects(world);
  StartAds(world, ads);
  return ads;
}
inline Qorv::Loftra::AdsManager& ReadyAds(World& world, AdSims sims = {}) {
  return ReadyAds(world, AdRigSettings(sims));
}

}  // namespace plat::test
