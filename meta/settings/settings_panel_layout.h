#pragma once
// The two settings panels as scene data lays them out, each on a canvas and
// starting closed. Controls by name: the mute toggles "Sound", "Music" and
// "Vibration", the drop-down "Language", the label "Version", the buttons
// "ButtonRate", "Privacy", "Terms" and "Close"; the level's panel adds
// "ButtonHome" and "ButtonRetry"; the home screen's adds the hidden tap area
// "SettingsHidden" and the code box "PassCheat" with the password field
// "CheatCode" and its "CheatConfirm" button.
namespace plat {
class GameObject;
}

namespace Qorv::Loftra {
class PanelSetting;
}

namespace Qorv::Tazzle {

class PanelSetting;

inline constexpr const char* kHomeSettingsPanel = "PanelSetting";
inline constexpr const char* kLevelSettingsPanel = "PanelSettingLevel";
inline constexpr const char* kCodeBox = "PassCheat";

Loftra::PanelSetting& BuildHomeSettingsPanel(plat::GameObject& canvas);
PanelSetting& BuildLevelSettingsPanel(plat::GameObject& canvas);

}  // namespace Qorv::Tazzle
