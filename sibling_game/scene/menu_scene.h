#pragma once
// The tray puzzle's home scene "Menu": the home screen of ui/home_layout.h.

namespace plat {
class World;
}

namespace Qorv::Loftra {

inline constexpr const char* kMenuScene = "Menu";

void RegisterMenuScene(plat::World& world);

}  // namespace Qorv::Loftra
