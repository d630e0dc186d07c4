#pragma once
// How the HUD leaves the level: the level scene again (a retry) or the home
// screen. A narrow stand-in until the shell's scene flow is in place: the
// level scene is unloaded and the requested scene, when registered, loaded
// additively; a name that is not registered is logged and the level stays.
#include <string_view>

namespace Qorv::Tazzle {

void SwitchScene(std::string_view scene);

}  // namespace Qorv::Tazzle
