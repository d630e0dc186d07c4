#pragma once
// The tray puzzle's home scene "Menu": the home screen of ui/home_layout.h
// with the decor room on its decor tab, on a canvas laid out for 720 x 1280.

namespace plat {
class World;
}

namespace Qorv::Loftra {

inline constexpr const char* kMenuScene = "Menu";

void RegisterMenuScene(plat::World& world);

}  // namespace Qorv::Loftra
