#pragma once
// The win panel, the lose panel and the booster popups laid out on the
// HUD's panel objects: their controls, counters, flying rewards and notices.
namespace VeltoEngine::UI {
class UIElement;
}
namespace plat {
class GameObject;
}

namespace Qorv::Tazzle {

class BuyBooster;
class ClaimBooster;
class PanelLose;
class WinPanel;

// On the HUD's "WinPanel" object: the level, the coins ("WinNext",
// "WinClaimX2"), the star, and the coin and star counters they fly to.
WinPanel& LayOutWinPanel(VeltoEngine::UI::UIElement& panel);
// On the HUD's "PanelLose" object: the revive layer ("ReviveCash",
// "ReviveAds", "ReviveClose") and the main layer ("LoseRetry", "LoseHome").
PanelLose& LayOutPanelLose(VeltoEngine::UI::UIElement& panel);
// The purchase popup ("BuyCoin", "BuyAds", "BuyClose") and the free-booster
// popup ("ClaimBoosterClaim"), inactive, under `parent`.
BuyBooster& AddBuyBooster(plat::GameObject& parent);
ClaimBooster& AddClaimBooster(plat::GameObject& parent);

}  // namespace Qorv::Tazzle
