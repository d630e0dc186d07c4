#pragma once
// The current game's ad facade: every ad request of the game goes through
// here with its placement, to the shared ads manager. A request runs
// synchronously up to the point where the manager shows an ad or completes:
// with the bypass, the remote switch off, inside the interval or with no
// interstitial ready, the completion has already run when the call returns.
#include <functional>
#include <string_view>

namespace Qorv::Tazzle {

// The placements of the current game's requests, as sent in every ad event.
namespace AdPlacement {
inline constexpr std::string_view SlotADS = "SlotADS";
inline constexpr std::string_view Revive = "Revive";
inline constexpr std::string_view ClaimX2Win = "ClaimX2Win";
inline constexpr std::string_view BuyBooster = "BuyBooster";
inline constexpr std::string_view RewardDaily = "RewardDaily";
inline constexpr std::string_view FreeCash = "FreeCash";
inline constexpr std::string_view Win = "Win";  // the interstitial
}  // namespace AdPlacement

class ADSManagerAPI {
 public:
  // While set, every request is skipped and its completion runs at once.
  static inline bool DevMove = false;

  // Logs "Show Reward" and marks the level as ad-viewed, also when no ad
  // follows; `OnComplete` runs 0.3 s after the reward, never without one.
  static void ShowRewardADS(std::function<void()> OnComplete, std::string_view eventStr);
  // Logs "Show Inter"; `OnComplete` runs exactly once.
  static void ShowAds(std::function<void()> OnComplete, std::string_view eventStr);
  static void ShowBanner();
  static void HideBanner();  // also inside the editor
  static void DestroyBanner() { HideBanner(); }
};

}  // namespace Qorv::Tazzle
