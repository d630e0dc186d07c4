#pragma once
// The global canvas as scene data lays it out: an overlay canvas holding the
// shop, the rating box, the daily-reward box, the reward list, the debug
// panel and, on top, the touch blocker; every panel starts closed.
namespace plat {
class GameObject;
}

namespace Qorv::Tazzle {

class GlobalCanvas;

// Adds the canvas, its panels and the GlobalCanvas component to `root`.
GlobalCanvas& BuildGlobalCanvas(plat::GameObject& root);

}  // namespace Qorv::Tazzle
