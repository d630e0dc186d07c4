#pragma once
// The level settings panel and its gear "HudSettings", as both games' level
// HUDs hold them: the panel closed on `canvas`, the gear under `bar`. The
// panel's retry and home reach the HUD through `ILevelHudActions`, which the
// HUD implements.
#include <string>

#include "platform/math/vector.h"

namespace plat {
class Button;
class GameObject;
}  // namespace plat

namespace Qorv::Tazzle {

class PanelSetting;

inline constexpr const char* kHudSettingsButton = "HudSettings";

struct HudSettings {
  plat::Button& gear;
  PanelSetting& panel;
};

// The gear first, so a panel built on the same parent lies over it.
HudSettings AddHudSettings(plat::GameObject& bar, plat::GameObject& canvas, plat::Vec2 at, plat::Vec2 size,
                           const std::string& label);

}  // namespace Qorv::Tazzle
