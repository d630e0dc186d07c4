#pragma once
// The tray puzzle's home scene "Menu": the player's level and the play
// button "TrayPlay", which loads the level scene alone.

namespace plat {
class World;
}

namespace Qorv::Loftra {

inline constexpr const char* kMenuScene = "Menu";

void RegisterMenuScene(plat::World& world);

}  // namespace Qorv::Loftra
