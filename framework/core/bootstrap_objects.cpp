/*
 * Records names and builders, then replays them against a world; Build leaves the list intact, so
 * a second call creates another set of objects.
 */
#include "framework/core/bootstrap_objects.h"

#include "platform/world/world.h"

namespace VeltoEngine::Core {

void BootstrapObjects::Add(std::string name, Builder build) {
  entries_.push_back({std::move(name), std::move(build)});
}

std::vector<plat::GameObject*> BootstrapObjects::Build(plat::World& world) const {
  std::vector<plat::GameObject*> built;
  for (const Entry& entry : entries_) {
    plat::GameObject* object = world.CreateGameObject(entry.name);
    // An entry with an empty builder still yields its bare named object.
    if (entry.build) entry.build(*object);
    built.push_back(object);
  }
  return built;
}

std::vector<std::string> BootstrapObjects::Names() const {
  std::vector<std::string> names;
  for (const Entry& entry : entries_) names.push_back(entry.name);
  return names;
}

}  // namespace VeltoEngine::Core
