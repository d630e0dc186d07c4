#pragma once
// The scene the engine loads first; it is never unloaded. Its objects come
// from every layer's own list function, in layer order, and the save report
// of `--dump-save` from every layer's save keys, and the shell report of
// `--dump-shell` from every screen's sections.
#include "framework/core/bootstrap_objects.h"
#include "framework/core/panel_openers.h"
#include "framework/core/save_report.h"
#include "framework/core/shell_report.h"
#include "meta/shell/shell_objects.h"

namespace plat {
class World;
}

namespace tazzle {

inline constexpr const char* kBootstrapScene = "Bootstrap";

// The engine's boot object, then the shell's objects (with the launch
// loader for a launch), then the services' objects.
VeltoEngine::Core::BootstrapObjects GameBootstrapObjects(
    Qorv::Tazzle::ShellStart start = Qorv::Tazzle::ShellStart::kDirect);
// The tray puzzle's start: the boot object, the tray puzzle's objects (not
// the current game's shell), then the services' objects.
VeltoEngine::Core::BootstrapObjects TrayBootstrapObjects();
// Every save key and preference the game owns, and those of the tray puzzle in a tray run.
VeltoEngine::Core::SaveReport GameSaveReport(bool trayRun = false);
// Every panel `--open-panel` can open.
VeltoEngine::Core::PanelOpeners GamePanelOpeners();
// Every screen's sections of the shell report (the tray puzzle's in a tray run).
VeltoEngine::Core::ShellReport GameShellReport(bool trayRun = false);

void RegisterBootstrapScene(plat::World& world, VeltoEngine::Core::BootstrapObjects objects = GameBootstrapObjects());

}  // namespace tazzle
