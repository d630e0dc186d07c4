/*
 * Builds the small world that the layout tools' tests run in, and the boxes they work on. Play
 * mode is a global state, so it is saved and switched off first and put back at the end.
 */
#include "tools/support/tool_world.h"

#include "board/elements/box_coffee_behavior.h"
#include "platform/app/application.h"
#include "platform/physics/box_collider.h"
#include "platform/scene/scene_graph.h"

namespace tazzle::tools::testing {

ToolWorld::ToolWorld() : wasPlaying_(plat::Application::isPlaying()) {
  plat::Application::SetPlaying(false);
  world_ = std::make_unique<plat::World>(plat::WorldConfig{.fixed_delta = 1.0f / 60.0f, .seed = 1});
}

ToolWorld::~ToolWorld() {
  // The world goes first, so its objects are torn down while play is still off.
  world_.reset();
  plat::Application::SetPlaying(wasPlaying_);
}

plat::GameObject* ToolWorld::Object(std::string name, plat::GameObject* parent) {
  return world_->CreateGameObject(std::move(name), parent ? &parent->transform() : nullptr);
}

Qorv::Tazzle::BoxCoffeeBehavior& ToolWorld::Box(std::string name, int places, plat::Vec3 size,
                                                plat::GameObject* parent) {
  plat::GameObject* object = Object(std::move(name), parent);
  auto* box = object->AddComponent<Qorv::Tazzle::BoxCoffeeBehavior>();
  // Any count other than 4 or 6 gives type 2.
  box->typeBox = places == 4 ? 0 : places == 6 ? 1 : 2;
  for (int i = 0; i < places; ++i) box->slots.emplace_back(Object("Slot" + std::to_string(i), object));
  auto* collider = object->AddComponent<plat::BoxCollider>();
  collider->SetSize(size);
  // Raised by half the height: a box 1 high has its centre at 0.5 and its bottom on the origin.
  collider->SetCenter({0, size.y / 2, 0});
  return *box;
}

}  // namespace tazzle::tools::testing
