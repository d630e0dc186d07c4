#pragma once
// The objects of the bootstrap scene, the scene the engine loads first and
// never unloads. Each layer adds its objects through one function of its own;
// the executable builds them in the order added, in one construction pass,
// so no object wakes before the whole list exists.
//
//   objects.Add("GameManager", [](plat::GameObject& o) { o.AddComponent<GameManager>(); });
#include <functional>
#include <string>
#include <vector>

namespace plat {
class GameObject;
class World;
}  // namespace plat

namespace VeltoEngine::Core {

class BootstrapObjects {
 public:
  using Builder = std::function<void(plat::GameObject&)>;

  // A root object of that name, filled by `build`.
  void Add(std::string name, Builder build);

  // Creates every object in the order added (inside the scene's
  // construction) and returns them in that order.
  std::vector<plat::GameObject*> Build(plat::World& world) const;
  std::vector<std::string> Names() const;

 private:
  struct Entry {
    std::string name;
    Builder build;
  };
  std::vector<Entry> entries_;
};

}  // namespace VeltoEngine::Core
