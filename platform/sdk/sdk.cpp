/*
 * Builds one World's service simulators from a single SdkSettings and passes them the time each
 * frame. The constructor and Install both go through Configure, so the simulators exist as soon as
 * construction ends. Install also puts an HTTP client in place for the whole process, and the
 * destructor takes it out again.
 */
#include "platform/sdk/sdk.h"

#include "platform/device/device_info.h"
#include "platform/world/world.h"

namespace plat::sdk {

Sdk::Sdk() { Configure(SdkSettings::Defaults()); }

namespace {

HttpClientSimulator::Settings HttpSettings(const SdkSettings& settings) {
  // The order must match the names passed to SimChoice: "silent" is position 2 and picks Silent,
  // while an unset key picks position 1, Error.
  static constexpr HttpClientSimulator::Outcome kOutcomes[] = {
      HttpClientSimulator::Outcome::Answer, HttpClientSimulator::Outcome::Error, HttpClientSimulator::Outcome::Silent};
  return {kOutcomes[settings.SimChoice("http.outcome", {"answer", "error", "silent"}, 1)],
          settings.SimText("http.answer", ""), static_cast<float>(settings.SimNumber("http.delay", 0))};
}

// Restores the default client when `ours` is still the one installed.
void UninstallHttp(const std::shared_ptr<HttpClientSimulator>& ours) {
  if (!ours) return;
  // Set hands back the client it replaces, so the current one is taken out to be compared and goes
  // back in if it is not ours.
  std::shared_ptr<IHttpClient> current = IHttpClient::Set(nullptr);
  if (current != ours) IHttpClient::Set(std::move(current));
}

}  // namespace

Sdk::~Sdk() {
  analytics_->JoinWorkers();
  // Members are destroyed in reverse order of declaration, so without this the review, billing and
  // consent simulators would go before the ads.
  ads_.reset();
  UninstallHttp(http_);
}

Sdk& Sdk::Get() { return World::Current().System<Sdk>(); }

Sdk& Sdk::Install(World& world, SdkSettings settings) {
  Sdk& sdk = world.System<Sdk>();
  sdk.Configure(std::move(settings));
  // Must come before http_ is overwritten, as the old pointer is what identifies the client to
  // remove.
  UninstallHttp(sdk.http_);
  sdk.http_ = std::make_shared<HttpClientSimulator>(HttpSettings(sdk.settings_));
  IHttpClient::Set(sdk.http_);
  return sdk;
}

void Sdk::Configure(SdkSettings settings) {
  settings_ = std::move(settings);
  static constexpr InternetReachability kReachability[] = {InternetReachability::NotReachable,
                                                           InternetReachability::ViaCarrierDataNetwork,
                                                           InternetReachability::ViaLocalAreaNetwork};
  DeviceInfo::SetReachability(kReachability[settings_.SimChoice("device.internet", {"none", "carrier", "wifi"}, 2)]);
  if (analytics_) analytics_->JoinWorkers();
  analytics_ = std::make_unique<AnalyticsSimulator>(AnalyticsSimulatorSettings::From(settings_));
  // A platform set through SetAnalyticsPlatform does not outlive a reconfiguration.
  platform_.reset();
  remote_ = std::make_unique<RemoteConfigSimulator>(RemoteConfigSimulatorSettings::From(settings_));
  attribution_ = std::make_unique<AttributionSimulator>();
  // Assignment alone would construct the new simulator while the old one still existed.
  ads_.reset();  // its worker first
  ads_ = std::make_unique<AdMediationSimulator>(AdMediationSimulatorSettings::From(settings_, settings_.windowed));
  consent_ = std::make_unique<ConsentSimulator>(ConsentSimulatorSettings::From(settings_, settings_.windowed));
  billing_ = std::make_unique<BillingSimulator>(BillingSimulatorSettings::From(settings_, settings_.windowed));
  review_ = std::make_unique<ReviewSimulator>(ReviewSimulatorSettings::From(settings_, settings_.windowed));
}

void Sdk::BeginFrame() {
  // Read once, so that every simulator judges its due work against the same time.
  const double now = World::Current().time().realtime;
  analytics_->Pump(now);
  remote_->Pump(now);
  consent_->Pump(now);
  ads_->Pump(now);
  billing_->Pump(now);
  review_->Pump(now);
}

}  // namespace plat::sdk
