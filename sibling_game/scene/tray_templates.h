#pragma once
// The tray scene's engine templates (items, tile items, cell, table piece,
// pack, coin and effects), the layers their colliders sit on and the board's
// measures.
#include <string_view>

#include "platform/math/color.h"

namespace Qorv::Loftra {

inline constexpr std::string_view kCellTemplate = "TrayCell";
inline constexpr std::string_view kTablePartTemplate = "TrayTablePart";
inline constexpr std::string_view kPackTemplate = "TrayPack";
inline constexpr std::string_view kCoinTemplate = "TrayCoin";
inline constexpr std::string_view kCoinFloatingTemplate = "TrayCoinFloating";
inline constexpr std::string_view kStrikeTextTemplate = "TrayStrikeText";
inline constexpr std::string_view kComboTextTemplate = "TrayComboText";
inline constexpr std::string_view kTrailScoreTemplate = "TrayTrailScore";
inline constexpr std::string_view kBoxCloseTemplate = "TrayBoxClose";
inline constexpr std::string_view kBreadTemplate = "TrayBread";
inline constexpr std::string_view kHammerTemplate = "TrayHammer";

// The shared assets the booster bar arms and the cells and rockets listen to.
inline constexpr std::string_view kHammerEventAsset = "TrayHammerEvent";
inline constexpr std::string_view kAllowSwapAsset = "TrayAllowSwap";
inline constexpr std::string_view kRocketShowAsset = "TrayRocketShow";
inline constexpr std::string_view kRocketFireAsset = "TrayRocketFire";

// Layers: cells, trays and packs each have their own; the drop plane is "Plane".
inline constexpr int kCellLayer = 16;
inline constexpr int kTrayLayer = 17;
inline constexpr int kPackLayer = 18;
inline constexpr int kPlaneLayer = 19;
inline constexpr int kUiLayer = 5;

// Distance between cell centres along x and z.
inline constexpr float kCellPitch = 1.2f;

// Names the layers and registers every template (a later call replaces them).
void RegisterTrayTemplates();
// The colour an icon path of the catalogue ("Icons/<template>") is drawn in:
// its item's or tile item's own, so a goal reads like the pieces it counts;
// white for another path.
plat::Color TrayIconColor(std::string_view icon);

}  // namespace Qorv::Loftra
