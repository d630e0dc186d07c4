#pragma once
// Runs once at launch: updates the user's consent information, shows the
// consent form when one is required, starts the ad network when ads may be
// requested, then the mediation SDK through the ads manager. An error at
// either consent step starts the mediation SDK at once; when ads may not be
// requested nothing more happens in the run. The launch mark sets
// "SessionGame" to 1 four seconds of game time after the start.
#include <optional>
#include <string>
#include <string_view>

#include "framework/core/singleton.h"

namespace Qorv::Services {

class AdsConsentController final : public VeltoEngine::Core::Singleton<AdsConsentController> {
 public:
  static constexpr std::string_view kSessionGameKey = "SessionGame";
  static constexpr float kSessionMarkDelay = 4.0f;

 protected:
  void Start() override;

 private:
  void OnConsentInfoUpdated(const std::optional<std::string>& error);
  void OnConsentFormDone(const std::optional<std::string>& error);
  void StartMediation();
  plat::Routine MarkSession();
};

}  // namespace Qorv::Services
