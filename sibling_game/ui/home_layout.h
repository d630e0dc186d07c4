#pragma once
// The tray puzzle's home screen as scene data lays it out: the top bar
// (hearts "HomeHearts", coins "HomeCoins", stars), the tab group over the
// shop (0), the level map (1, the default; each node styled "normal" or
// "hard", the current one pulsing) and the decor tab (2, the decor room, with
// the tutorial hint "DecorTabHint" at its tab), the play button "TrayPlay",
// the hearts popup "EnergyPopup" and the first scene's switch.
#include <cstdint>

namespace plat {
class GameObject;
}

namespace Qorv::Loftra {

class ItemLevelButton;

inline constexpr int32_t kShopTab = 0;
inline constexpr int32_t kMapTab = 1;
inline constexpr int32_t kDecorTab = 2;

void BuildHomeScreen(plat::GameObject& root);
// Draws a node of the level map for `level`, then plays its level mode's style.
void DrawLevelNode(ItemLevelButton& node, int32_t level);
// Plays the current level: the level scene alone.
void PlayCurrentLevel();

}  // namespace Qorv::Loftra
