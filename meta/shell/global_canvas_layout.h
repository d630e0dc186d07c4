#pragma once
// The global canvas as scene data lays it out: an overlay canvas holding the
// shop (its tabbed product pages), the rating box (its stars), the daily-reward box, the reward list, the debug
// panel and, on top, the touch blocker; every panel starts closed.
namespace plat {
class GameObject;
}

namespace Qorv::Tazzle {

class GlobalCanvas;
struct StoreProducts;

// Adds the canvas, its panels and the GlobalCanvas component to `root`; the
// shop gets a tab and a page of product buttons per products tab.
GlobalCanvas& BuildGlobalCanvas(plat::GameObject& root, const StoreProducts* products = nullptr);

}  // namespace Qorv::Tazzle
