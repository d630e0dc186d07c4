#pragma once
// The level HUD's scene data on its own canvas "HUD": the level, the stage
// strip and bar, the score bar with its bonus button, the banners, the ad
// break notice, the swap overlay, the win and lose panels and the
// no-more-space offer. Only its widgets are hit targets, clear of the grid
// and the trays, so drags reach the board.

namespace plat {
class World;
}

namespace Qorv::Loftra {

inline constexpr const char* kStageToggleTemplate = "TrayStageToggle";

class HUDManager;

HUDManager& BuildHud(plat::World& world);

}  // namespace Qorv::Loftra
