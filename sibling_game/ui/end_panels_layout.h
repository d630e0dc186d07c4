#pragma once
// The tray puzzle's result panels as scene data lays them out on the level
// HUD's canvas: the win panel "PopupWin", the lose panel "PopupLose" and the
// bonus panel "PanelBonus" that the HUD's bonus button opens.
namespace VeltoEngine::UI {
class UIElement;
}
namespace plat {
class Button;
class GameObject;
}  // namespace plat

namespace Qorv::Loftra {

// The level and coins, the star, the star-unlock notice ("WinUnlockStarClose"),
// "WinX2", "WinNext", and the panel's own coin and star counters. Closed.
VeltoEngine::UI::UIElement& AddTrayWinPanel(plat::GameObject& canvas);
// The three steps: the revive offer ("LosePlayOn", "LoseReviveAds"), the
// second offer and the final step ("LoseTryAgain"); "LoseClose" steps on. Closed.
VeltoEngine::UI::UIElement& AddTrayLosePanel(plat::GameObject& canvas);
// The draw's coin and booster layers and "BonusClose", opened by `opener`. Closed.
VeltoEngine::UI::UIElement& AddTrayBonusPanel(plat::GameObject& canvas, plat::Button& opener);

}  // namespace Qorv::Loftra
