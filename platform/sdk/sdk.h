#pragma once
// The SDK layer of one World: the settings and the simulators behind the
// platform interfaces. The program installs them from its settings file when
// it starts; tests install their own. A World that installed none gets the
// built-in settings on first use. The simulators' due work (dependency
// checks, fetches, activations, ad loads, purchases, review steps and
// callbacks) runs at the start of a frame, and their worker threads are
// joined when the World ends.
#include <memory>

#include "platform/sdk/ad_mediation_simulator.h"
#include "platform/net/http_client.h"
#include "platform/sdk/analytics_simulator.h"
#include "platform/sdk/attribution_simulator.h"
#include "platform/sdk/billing_simulator.h"
#include "platform/sdk/consent_simulator.h"
#include "platform/sdk/remote_config_simulator.h"
#include "platform/sdk/review_simulator.h"
#include "platform/sdk/sdk_settings.h"
#include "platform/world/frame_system.h"

namespace plat {
class World;
}

namespace plat::sdk {

class Sdk final : public FrameSystem {
 public:
  Sdk();
  ~Sdk() override;

  // The current World's SDK layer.
  static Sdk& Get();
  // Replaces the World's settings and simulators (the simulated device's
  // reachability and the HTTP client included).
  static Sdk& Install(World& world, SdkSettings settings);

  const SdkSettings& settings() const { return settings_; }

  IAnalyticsPlatform& analytics() { return platform_ ? *platform_ : *analytics_; }
  AnalyticsSimulator& analyticsSimulator() { return *analytics_; }
  // Puts another analytics platform in front of the simulator (benchmarks);
  // nullptr restores the simulator.
  void SetAnalyticsPlatform(std::unique_ptr<IAnalyticsPlatform> platform) { platform_ = std::move(platform); }

  IRemoteConfigService& remoteConfig() { return *remote_; }
  RemoteConfigSimulator& remoteConfigSimulator() { return *remote_; }

  IAttributionSdk& attribution() { return *attribution_; }
  AttributionSimulator& attributionSimulator() { return *attribution_; }

  IAdMediationSdk& ads() { return *ads_; }
  AdMediationSimulator& adsSimulator() { return *ads_; }

  IConsentSdk& consent() { return *consent_; }
  ConsentSimulator& consentSimulator() { return *consent_; }

  IBillingSdk& billing() { return *billing_; }
  BillingSimulator& billingSimulator() { return *billing_; }

  IReviewSdk& review() { return *review_; }
  ReviewSimulator& reviewSimulator() { return *review_; }

  // The HTTP client of installed settings (`http.*`): the process's client
  // from Install until another is installed or the World ends; nullptr
  // before the first Install.
  HttpClientSimulator* httpSimulator() { return http_.get(); }

  int Order() const override { return -100; }
  void BeginFrame() override;

 private:
  void Configure(SdkSettings settings);

  SdkSettings settings_;
  std::unique_ptr<AnalyticsSimulator> analytics_;
  std::unique_ptr<IAnalyticsPlatform> platform_;
  std::unique_ptr<RemoteConfigSimulator> remote_;
  std::unique_ptr<AttributionSimulator> attribution_;
  std::unique_ptr<AdMediationSimulator> ads_;
  std::unique_ptr<ConsentSimulator> consent_;
  std::unique_ptr<BillingSimulator> billing_;
  std::unique_ptr<ReviewSimulator> review_;
  std::shared_ptr<HttpClientSimulator> http_;
};

}  // namespace plat::sdk
