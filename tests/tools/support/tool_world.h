#pragma once
// A World for the layout tools' tests, outside play as an author's command
// runs, with helpers that make boxes the way the tools see them: a box
// component, a box collider and a number of cup places.
#include <memory>
#include <string>

#include "platform/math/vector.h"
#include "platform/world/world.h"

namespace plat {
class GameObject;
}

namespace Qorv::Tazzle {
class BoxCoffeeBehavior;
}

namespace tazzle::tools::testing {

class ToolWorld {
 public:
  ToolWorld();
  ~ToolWorld();
  ToolWorld(const ToolWorld&) = delete;
  ToolWorld& operator=(const ToolWorld&) = delete;

  plat::World& world() { return *world_; }
  plat::GameObject* Object(std::string name, plat::GameObject* parent = nullptr);
  // A box of `places` cup places (typeBox 0, 1, 2 for 4, 6, 10) whose
  // collider is `size`, standing on its origin.
  Qorv::Tazzle::BoxCoffeeBehavior& Box(std::string name, int places, plat::Vec3 size,
                                       plat::GameObject* parent = nullptr);

 private:
  bool wasPlaying_ = true;
  std::unique_ptr<plat::World> world_;
};

}  // namespace tazzle::tools::testing
