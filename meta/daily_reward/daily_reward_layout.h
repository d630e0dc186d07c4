#pragma once
// The daily-reward box and its claim panel as scene data lays them out
// inside the global canvas's panels: the seven cells on a 4-column grid with
// the short row centred, the countdown, the claim buttons, and the claim
// panel's coin and booster layers.
namespace VeltoEngine::UI {
class UIElement;
}

namespace Qorv::Tazzle {

class BoxDailyReward;
class PanelClaimReward;

// Fills `box` (a global canvas panel whose close button becomes the box's
// back button) and `claim`; returns the box's list component.
BoxDailyReward& LayOutDailyRewardBox(VeltoEngine::UI::UIElement& box, PanelClaimReward& claim);

}  // namespace Qorv::Tazzle
