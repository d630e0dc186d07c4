/*
 * Sends each game's ad requests either past the ads manager or into it, and settles the completion
 * on the paths where no manager takes it. The show requests test the bypass first, then look the
 * manager up anew on each call, so no pointer to it is kept between requests. Where a manager
 * exists, the completion moves into it and is its business from then on.
 */
#include "services/ads/ad_facade.h"

#include <string>
#include <utility>

#include "platform/sdk/sdk.h"
#include "platform/ui/toast.h"
#include "services/ads/ads_manager.h"
#include "services/common/run_warnings.h"
#include "services/remote/manager.h"

namespace Qorv::Services {
namespace {

using Loftra::AdsManager;

AdsManager* LiveManager() {
  AdsManager* manager = AdsManager::instance();
  if (!manager) WarnOncePerRun("AdFacade.NoManager", "ADSManagerAPI: no ads manager is loaded; ads are skipped");
  return manager;
}

}  // namespace

bool AdFacade::Bypassed(bool devMove) { return devMove || plat::sdk::Sdk::Get().settings().insideEditor; }

void AdFacade::ShowRewarded(bool devMove, Action onComplete, std::string_view placement) {
  if (Bypassed(devMove)) {
    if (onComplete) onComplete();
    return;
  }
  if (AdsManager* manager = LiveManager()) return manager->ShowRewardVideo(std::move(onComplete), placement);
  // The toast goes through the services manager when one lives, else straight to the platform;
  // onComplete is dropped here, so a caller must not wait for it.
  if (Manager* services = Manager::instance()) services->ShowMessage(AdsManager::kRewardNotReadyToast);
  else plat::Toast::Show(std::string(AdsManager::kRewardNotReadyToast));
}

void AdFacade::ShowInterstitial(bool devMove, Action onComplete, std::string_view placement) {
  if (Bypassed(devMove)) {
    if (onComplete) onComplete();
    return;
  }
  if (AdsManager* manager = LiveManager()) return manager->ShowAdUnit(std::move(onComplete), placement, false);
  if (onComplete) onComplete();
}

void AdFacade::ShowBanner(bool devMove) {
  if (Bypassed(devMove)) return;
  if (AdsManager* manager = LiveManager()) manager->ShowBanner();
}

void AdFacade::HideBanner(bool devMove) {
  // Tests devMove alone instead of Bypassed, which would also skip the call inside the editor.
  if (devMove) return;
  if (AdsManager* manager = LiveManager()) manager->HideBanner();
}

}  // namespace Qorv::Services
