#pragma once
// The tray puzzle's ad facade: its requests go, with their placement, to the
// same shared ads manager as the current game's, through the shared facade
// steps (the bypass, the editor skip, synchronous completion, no manager).
// Its own switch skips them, and a rewarded request marks the board in
// progress as ad-viewed (stored with the board at once).
#include <functional>
#include <string_view>

namespace Qorv::Loftra {

// The placements of the tray puzzle's requests, as sent in every ad event.
namespace AdPlacement {
inline constexpr std::string_view Revive = "Revive";          // rewarded
inline constexpr std::string_view ClaimX2Win = "ClaimX2Win";  // rewarded
inline constexpr std::string_view TileADS = "TileADS";        // rewarded
inline constexpr std::string_view Win = "Win";                // the interstitials
inline constexpr std::string_view Lose = "Lose";
inline constexpr std::string_view TryAgain = "TryAgain";
inline constexpr std::string_view BackHome = "BackHome";
inline constexpr std::string_view ADSBreak = "ADSBreak";
}  // namespace AdPlacement

class ADSManagerAPI {
 public:
  // While set, every request of the tray puzzle is skipped and completes at
  // once; only the tray puzzle's debug toggle sets it.
  static inline bool DevMove = false;

  // Logs "Show Reward" and marks the board as ad-viewed, also when no ad follows.
  static void ShowRewardADS(std::function<void()> OnComplete, std::string_view eventStr);
  // Logs "Show Inter"; `OnComplete` runs exactly once.
  static void ShowAds(std::function<void()> OnComplete, std::string_view eventStr);
  static void ShowBanner();
  static void HideBanner();  // also inside the editor
  static void DestroyBanner() { HideBanner(); }
};

}  // namespace Qorv::Loftra
