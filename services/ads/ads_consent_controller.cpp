/*
 * Walks the consent steps as a chain of SDK callbacks, in which each step starts the next, and
 * ends in StartMediation or stops when ads may not be requested. The callbacks hold a Ref instead
 * of a bare this, so an answer that arrives after the controller is destroyed does nothing.
 * StartMediation also starts the routine that writes the session mark.
 */
#include "services/ads/ads_consent_controller.h"

#include "platform/log/log.h"
#include "platform/sdk/sdk.h"
#include "platform/storage/preferences.h"
#include "services/ads/ads_manager.h"
#include "services/common/run_warnings.h"

namespace Qorv::Services {

void AdsConsentController::Start() {
  plat::sdk::Sdk::Get().consent().RequestConsentInfoUpdate(
      [self = plat::Ref<AdsConsentController>(this)](std::optional<std::string> error) {
        if (AdsConsentController* controller = self.Get()) controller->OnConsentInfoUpdated(error);
      });
}

void AdsConsentController::OnConsentInfoUpdated(const std::optional<std::string>& error) {
  if (error) {
    plat::Log::Warning("AdsConsentController: " + *error);
    return StartMediation();
  }
  plat::sdk::Sdk::Get().consent().LoadAndShowConsentFormIfRequired(
      [self = plat::Ref<AdsConsentController>(this)](std::optional<std::string> formError) {
        if (AdsConsentController* controller = self.Get()) controller->OnConsentFormDone(formError);
      });
}

void AdsConsentController::OnConsentFormDone(const std::optional<std::string>& error) {
  if (error) {
    plat::Log::Warning("AdsConsentController: " + *error);
    return StartMediation();
  }
  plat::sdk::IConsentSdk& consent = plat::sdk::Sdk::Get().consent();
  // Returning here also leaves MarkSession unstarted, since StartMediation is what starts it.
  if (!consent.CanRequestAds()) {
    plat::Log::Info("AdsConsentController: ads may not be requested; the ad SDK is not started");
    return;
  }
  // Mediation starts from the network's own callback, so it cannot run ahead of that
  // initialization.
  consent.InitializeNetwork([self = plat::Ref<AdsConsentController>(this)] {
    if (AdsConsentController* controller = self.Get()) controller->StartMediation();
  });
}

void AdsConsentController::StartMediation() {
  if (Loftra::AdsManager* manager = Loftra::AdsManager::instance()) manager->InitMediationSdk();
  else WarnOncePerRun("AdsConsentController.NoManager", "AdsConsentController: no ads manager is loaded");
  StartRoutine(MarkSession());
}

plat::Routine AdsConsentController::MarkSession() {
  co_await plat::WaitForSeconds{kSessionMarkDelay};
  // Keeps a count that is already positive: a missing key reads 0 and becomes 1, while a stored 3
  // stays 3.
  if (plat::Preferences::GetInt(kSessionGameKey, 0) <= 0) plat::Preferences::SetInt(kSessionGameKey, 1);
}

}  // namespace Qorv::Services
