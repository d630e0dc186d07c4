#pragma once
// "DecorRoom": the tray puzzle's decor room on its own, with its list, its
// camera rig and a stand-in tab group parked on the decor tab, until the
// home screen hosts it on its decor tab.
#include <memory>

#include "platform/assets/variable.h"

namespace plat {
class World;
}

namespace Qorv::Tazzle {

inline constexpr const char* kDecorRoomScene = "DecorRoom";
inline constexpr const char* kDecorEditModeAsset = "Tazzle.DecorEditMode";
inline constexpr const char* kDecorStopSelectAsset = "Tazzle.DecorStopSelect";

void RegisterDecorRoomScene(plat::World& world);
void BuildDecorRoom(plat::World& world);

}  // namespace Qorv::Tazzle
