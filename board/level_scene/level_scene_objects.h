#pragma once
// What layers above the board add to the level scene, without the board
// naming them: new root objects (the shell's HUD), built after the board's
// own objects in the same construction pass, and components equipped on the
// board's own objects by path (the shell's tutorial hand on "TutorialHand",
// its camera fit on the main camera). Equipping runs after the added roots
// exist, so an equip may reach them.
//
//   LevelSceneObjects objects;
//   AddHudObjects(objects);                 // the shell's function
//   RegisterMugvaleScene(world, data, objects);
#include <string>
#include <utility>
#include <vector>

#include "framework/core/bootstrap_objects.h"

namespace plat {
class GameObject;
class World;
}  // namespace plat

namespace Qorv::Tazzle {

class LevelSceneObjects {
 public:
  using Builder = VeltoEngine::Core::BootstrapObjects::Builder;

  // A root object of that name, filled by `build`.
  void Add(std::string name, Builder build) { roots_.Add(std::move(name), std::move(build)); }
  // The board's object at `path` ("Root/Child/..."), given to `equip`; a
  // path that names none logs one line and equips nothing.
  void Equip(std::string path, Builder equip);

  // Creates the added roots in the order added, then equips, resolving
  // paths against the board's roots `boardRoots`. Returns the added roots.
  std::vector<plat::GameObject*> Build(plat::World& world, const std::vector<plat::GameObject*>& boardRoots) const;
  std::vector<std::string> Names() const { return roots_.Names(); }

 private:
  struct Equipment {
    std::string path;
    Builder equip;
  };
  VeltoEngine::Core::BootstrapObjects roots_;
  std::vector<Equipment> equipment_;
};

}  // namespace Qorv::Tazzle
