#pragma once
// The scene the engine loads first; it is never unloaded.
namespace plat {
class World;
}

namespace tazzle {

inline constexpr const char* kBootstrapScene = "Bootstrap";

void RegisterBootstrapScene(plat::World& world);

}  // namespace tazzle
