#pragma once
// The tray puzzle's ad facade: its requests go, with their placement, to the
// same shared ads manager as the current game's, through the shared facade
// steps. Its own switch skips them, and a rewarded request marks the board in
// progress as ad-viewed (saved with the board).
#include <functional>
#include <string_view>

namespace Qorv::Loftra {

namespace AdPlacement {
inline constexpr std::string_view TileADS = "TileADS";
}  // namespace AdPlacement

class ADSManagerAPI {
 public:
  // While set, every request of the tray puzzle is skipped and completes at once.
  static inline bool DevMove = false;

  // Logs "Show Reward" and marks the board as ad-viewed, also when no ad follows.
  static void ShowRewardADS(std::function<void()> OnComplete, std::string_view eventStr);
};

}  // namespace Qorv::Loftra
