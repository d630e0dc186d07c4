/*
 * Keeps one shared list of components, filled by the first read and dropped by changeScene.
 */
#include "framework/util/behavior_extension.h"

#include <optional>

namespace BehaviorExtension {
namespace {
std::optional<std::vector<plat::Ref<plat::Component>>>& ListMono() {
  static std::optional<std::vector<plat::Ref<plat::Component>>> listMono;
  return listMono;
}
}  // namespace

const std::vector<plat::Ref<plat::Component>>& Monos() {
  auto& listMono = ListMono();
  // The optional tells a list not yet built from one that came out empty, so an empty result is
  // not searched for again.
  if (!listMono) {
    listMono.emplace();
    for (plat::Component* component : FindObjectsOfTypeAll<plat::Component>())
      if (!dynamic_cast<plat::Transform*>(component)) listMono->emplace_back(component);
  }
  return *listMono;
}

void changeScene() { ListMono().reset(); }

}  // namespace BehaviorExtension
