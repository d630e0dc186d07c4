#pragma once
// The tray puzzle's decor room as the home screen "Menu" hosts it: the room
// with its slots, its camera rig and the overview camera turned on the decor
// tab, in the scene; the list, its buttons and the hints on the decor page.
#include <memory>

#include "platform/assets/variable.h"

class VeltoGroupTabNGUI;

namespace plat {
class GameObject;
}

namespace Qorv::Tazzle {

inline constexpr const char* kDecorEditModeAsset = "Tazzle.DecorEditMode";
inline constexpr const char* kDecorStopSelectAsset = "Tazzle.DecorStopSelect";

// `page` is the decor tab's page of `tabs`; the room's objects go into the
// scene being built.
void BuildDecorRoom(plat::GameObject& page, VeltoGroupTabNGUI& tabs);

}  // namespace Qorv::Tazzle
