#pragma once
// The steps every game's ad facade shares: the bypass (a facade's DevMove, or
// a run inside the authoring editor) that completes a request at once without
// an ad, the forwarding to the shared ads manager, and what a request does
// when no manager lives: an interstitial completes at once, a rewarded ad
// shows the not-ready toast and never completes (one warning per run), so the
// game is never blocked. A game's facade is GameAdFacade on its event
// producer, which takes the ad-viewed mark; the game adds its placements.
#include <functional>
#include <string_view>
#include <utility>

#include "platform/log/log.h"

namespace Qorv::Services {

class AdFacade {
 public:
  using Action = std::function<void()>;

  // True while requests are skipped: `devMove`, or inside the editor.
  static bool Bypassed(bool devMove);

  static void ShowRewarded(bool devMove, Action onComplete, std::string_view placement);
  static void ShowInterstitial(bool devMove, Action onComplete, std::string_view placement);
  static void ShowBanner(bool devMove);
  // Acts also inside the editor.
  static void HideBanner(bool devMove);
};

// One game's ad facade. A request runs synchronously up to the point where
// the manager shows an ad or completes: with the bypass, the remote switch
// off, inside the interval or with no interstitial ready, the completion has
// already run when the call returns. Each producer gives its own facade and
// so its own DevMove.
template <class Tracker>
class GameAdFacade {
 public:
  // While set, every request of the game is skipped and its completion runs
  // at once; the other game's switch is apart.
  static inline bool DevMove = false;

  // Logs "Show Reward" and marks the level as ad-viewed through the
  // producer, also when no ad follows; `OnComplete` runs 0.3 s after the
  // reward, never without one.
  static void ShowRewardADS(AdFacade::Action OnComplete, std::string_view eventStr) {
    plat::Log::Info("Show Reward");
    Tracker::SetViewAds(true);
    AdFacade::ShowRewarded(DevMove, std::move(OnComplete), eventStr);
  }
  // Logs "Show Inter"; `OnComplete` runs exactly once.
  static void ShowAds(AdFacade::Action OnComplete, std::string_view eventStr) {
    plat::Log::Info("Show Inter");
    AdFacade::ShowInterstitial(DevMove, std::move(OnComplete), eventStr);
  }
  static void ShowBanner() { AdFacade::ShowBanner(DevMove); }
  static void HideBanner() { AdFacade::HideBanner(DevMove); }  // also inside the editor
  static void DestroyBanner() { HideBanner(); }
};

}  // namespace Qorv::Services
