#pragma once
// The tray puzzle's ad facade: its requests go, with their placement, to the
// same shared ads manager as the current game's, through the same facade
// steps. Its own switch skips them (only the tray puzzle's debug toggle sets
// it), and a rewarded request marks the board in progress as ad-viewed
// (stored with the board at once).
#include <string_view>

#include "services/ads/ad_facade.h"
#include "services/analytics/tray_event_tracker.h"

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

using ADSManagerAPI = Services::GameAdFacade<AppEventTracker>;

}  // namespace Qorv::Loftra
