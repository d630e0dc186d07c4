#pragma once
// The level HUD as the level scene holds it: a screen-space canvas laid out
// for the 540x960 screen whose widgets lie clear of the board's boxes, line
// and bar, so taps on the board still reach it. Object names are the ones
// input scripts tap ("Booster_CLEAR", "HiddenWin", "GiveUp", "LoseRetry",
// "LoseHome", "WinReplay", "WinHome", the gear "HudSettings"); the top bar
// "TopBar" holds the counters "TextMoney" and "TextStar".
#include "board/level_scene/level_scene_objects.h"

namespace plat {
class GameObject;
}

namespace Qorv::Tazzle {

class HUDManager;

inline constexpr const char* kHudObject = "HUD";
inline constexpr const char* kHideUIAsset = "HideUI";
inline constexpr int kHudSortingOrder = 10;  // under the global canvas

// Lays the HUD out on `root` (its canvas, panels, booster bar, combo
// templates and homing effect) and returns its manager.
HUDManager& BuildHud(plat::GameObject& root);

// The pulsing hand and its finger on the board's tutorial hand object.
void EquipTutorialHand(plat::GameObject& hand);

// The shell's part of the level scene: the HUD, the tutorial hand and the
// main camera's fit to the screen's width.
void AddHudObjects(LevelSceneObjects& objects);

}  // namespace Qorv::Tazzle
