#pragma once
// The current game's ad facade: every ad request of the game goes through
// here with its placement, to the shared ads manager; a rewarded request
// marks the level in progress as ad-viewed.
#include <string_view>

#include "services/ads/ad_facade.h"
#include "services/analytics/app_event_tracker.h"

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

using ADSManagerAPI = Services::GameAdFacade<AppEventTracker>;

}  // namespace Qorv::Tazzle
