#pragma once
// The scene the engine loads first; it is never unloaded. Its objects come
// from every layer's own list function, in layer order, and the save report
// of `--dump-save` from every layer's save keys.
#include "framework/core/bootstrap_objects.h"
#include "framework/core/panel_openers.h"
#include "framework/core/save_report.h"

namespace plat {
class World;
}

namespace tazzle {

inline constexpr const char* kBootstrapScene = "Bootstrap";

// The engine's boot object, then the shell's objects.
VeltoEngine::Core::BootstrapObjects GameBootstrapObjects();
// Every save key and preference the game owns.
VeltoEngine::Core::SaveReport GameSaveReport();
// Every panel `--open-panel` can open.
VeltoEngine::Core::PanelOpeners GamePanelOpeners();

void RegisterBootstrapScene(plat::World& world, VeltoEngine::Core::BootstrapObjects objects = GameBootstrapObjects());

}  // namespace tazzle
