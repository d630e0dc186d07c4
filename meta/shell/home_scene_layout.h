#pragma once
// The home scene "Home": one canvas root tagged "Home" with the home screen's
// controller, the level label and the buttons "ButtonPlay", "ButtonShop",
// "ButtonDecor" and "ButtonDailyReward", and the home widgets (the top bar's
// counters, the settings gear and panel, the decor tutorial).
namespace plat {
class World;
}

namespace Qorv::Tazzle {

void RegisterHomeScene(plat::World& world);
// The scene's objects, built into the current World.
void BuildHomeScene(plat::World& world);

}  // namespace Qorv::Tazzle
