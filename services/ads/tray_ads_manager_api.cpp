/*
 * Forwards the tray puzzle's ad calls to AdFacade, passing DevMove each time so that the facade
 * applies the switch.
 */
#include "services/ads/tray_ads_manager_api.h"

#include <utility>

#include "platform/log/log.h"
#include "services/ads/ad_facade.h"
#include "services/analytics/tray_event_tracker.h"

namespace Qorv::Loftra {

using Services::AdFacade;

// The ad-viewed mark is set before the facade runs, with DevMove on or off, so it does not prove
// that an ad was shown.
void ADSManagerAPI::ShowRewardADS(std::function<void()> OnComplete, std::string_view eventStr) {
  plat::Log::Info("Show Reward");
  AppEventTracker::SetViewAds(true);
  AdFacade::ShowRewarded(DevMove, std::move(OnComplete), eventStr);
}

void ADSManagerAPI::ShowAds(std::function<void()> OnComplete, std::string_view eventStr) {
  plat::Log::Info("Show Inter");
  AdFacade::ShowInterstitial(DevMove, std::move(OnComplete), eventStr);
}

void ADSManagerAPI::ShowBanner() { AdFacade::ShowBanner(DevMove); }

void ADSManagerAPI::HideBanner() { AdFacade::HideBanner(DevMove); }

}  // namespace Qorv::Loftra
