#pragma once
// The attribution SDK as the game sees it: its scene component holds the app
// token and the environment; events and ad revenue reports are handed to it
// fire-and-forget. Reports handed over before the component has started are
// kept and delivered when it starts.
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/scene/component.h"
#include "platform/sdk/sdk_settings.h"

namespace plat::sdk {

struct AttributionEvent {
  std::string token;
  std::vector<std::pair<std::string, std::string>> partnerParameters;  // in the order added
  std::optional<double> revenue;
  std::string currency;
  std::string transactionId;
  std::string productId;
  std::string purchaseToken;

  void AddPartnerParameter(std::string key, std::string value) {
    partnerParameters.emplace_back(std::move(key), std::move(value));
  }
};

struct AttributionAdRevenue {
  std::string source;
  double revenue = 0;
  std::string currency;
  std::string network;
  std::string adUnit;
  std::string placement;
};

std::string_view EnvironmentName(AttributionEnvironment environment);

class IAttributionSdk {
 public:
  virtual ~IAttributionSdk() = default;
  virtual void TrackEvent(AttributionEvent event) = 0;
  virtual void TrackAdRevenue(AttributionAdRevenue revenue) = 0;
  // The scene component has started with these settings.
  virtual void Start(std::string appToken, AttributionEnvironment environment) = 0;
};

// The SDK's scene component. Its settings are read when it starts.
class AttributionSdkComponent final : public Component {
 public:
  std::string appToken;
  AttributionEnvironment environment = AttributionEnvironment::Sandbox;

  // The component found in the loaded scenes, if any.
  static AttributionSdkComponent* Find();

 protected:
  void Start() override;
};

}  // namespace plat::sdk
