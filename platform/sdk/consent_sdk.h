#pragma once
// The ad network's consent and start-up as the game sees it. Every callback
// runs on the main loop; an error is a message, none is success.
#include <functional>
#include <optional>
#include <string>

namespace plat::sdk {

using ConsentDone = std::function<void(std::optional<std::string> error)>;

class IConsentSdk {
 public:
  virtual ~IConsentSdk() = default;
  // Updates the consent information with default request parameters.
  virtual void RequestConsentInfoUpdate(ConsentDone done) = 0;
  // Loads and shows the consent form when the user must answer one.
  virtual void LoadAndShowConsentFormIfRequired(ConsentDone done) = 0;
  virtual bool CanRequestAds() const = 0;
  // Starts the ad network's SDK; `done` runs when it has initialised.
  virtual void InitializeNetwork(std::function<void()> done) = 0;
};

}  // namespace plat::sdk
