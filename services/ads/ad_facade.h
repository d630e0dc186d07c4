#pragma once
// The steps every game's ad facade shares: the bypass (a facade's DevMove, or
// a run inside the authoring editor) that completes a request at once without
// an ad, the forwarding to the shared ads manager, and what a request does
// when no manager lives: an interstitial completes at once, a rewarded ad
// shows the not-ready toast and never completes (one warning per run), so the
// game is never blocked. A facade adds only its placements and where its
// ad-viewed mark goes.
#include <functional>
#include <string_view>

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

}  // namespace Qorv::Services
