#pragma once
// The tray puzzle's global canvas as scene data lays it out: an overlay
// canvas with the rating box, the debug panel ("DebugLog", "DebugSandbox",
// "DebugMediation", "DebugLevel" with "DebugLevelSet", "DebugCoins",
// "DebugMusic"), the mediation debugger, the touch blocker and, on top, the
// black cover; every panel starts closed.
namespace plat {
class GameObject;
}

namespace Qorv::Loftra {

class GlobalCanvas;

GlobalCanvas& BuildTrayGlobalCanvas(plat::GameObject& root);

}  // namespace Qorv::Loftra
