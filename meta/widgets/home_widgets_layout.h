#pragma once
// What the home screen holds beside the launch flow's buttons: the top bar
// with the coin counter "TextMoney" and the star counter "TextStar", the
// settings gear "ButtonSettings" with its panel, and the decor tutorial's
// overlay "TutorialDecor" (its hint "DecorHint" closes with a tap on
// "CloseTutorial"). Every button of the screen clicks.
namespace plat {
class GameObject;
}

namespace Qorv::Tazzle {

inline constexpr const char* kSettingsButton = "ButtonSettings";

void AddHomeWidgets(plat::GameObject& homeRoot);

}  // namespace Qorv::Tazzle
