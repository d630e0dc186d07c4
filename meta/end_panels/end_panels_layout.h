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
struct TopBarCounters;

// On the HUD's "WinPanel" object: the level, the coins ("WinNext",
// "WinClaimX2") and the star, which fly to the icons of the top bar's
// `counters` and land in them.
WinPanel& LayOutWinPanel(VeltoEngine::UI::UIElement& panel, const TopBarCounters& counters);
// On the HUD's "PanelLose" object: the revive layer ("ReviveCash",
// "ReviveAds", "ReviveClose") and the main layer ("LoseRetry", "LoseHome").
PanelLose& LayOutPanelLose(VeltoEngine::UI::UIElement& panel);
// The purchase popup ("BuyCoin", "BuyAds", "BuyClose") and the free-booster
// popup ("ClaimBoosterClaim"), inactive, under `parent`.
BuyBooster& AddBuyBooster(plat::GameObject& parent);
ClaimBooster& AddClaimBooster(plat::GameObject& parent);

}  // namespace Qorv::Tazzle
