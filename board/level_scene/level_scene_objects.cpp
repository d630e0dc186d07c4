/*
 * Collects additions to the level scene and applies them at build time. Equip only stores a path
 * and a function; Build creates the added roots first, then resolves each path against the board's
 * roots and runs its function.
 */
#include "board/level_scene/level_scene_objects.h"

#include <string_view>
#include <utility>

#include "platform/log/log.h"
#include "platform/scene/game_object.h"
#include "platform/scene/transform.h"

namespace Qorv::Tazzle {
namespace {

// For "LevelManager/TutorialHand" the slash is at 12, so the root must be named LevelManager and
// Find gets "TutorialHand". Without a slash the root itself is the answer. A matching root that
// lacks the child does not end the search.
plat::GameObject* Resolve(std::string_view path, const std::vector<plat::GameObject*>& roots) {
  const size_t slash = path.find('/');
  const std::string_view rootName = path.substr(0, slash);
  for (plat::GameObject* root : roots) {
    if (!root || root->name() != rootName) continue;
    if (slash == std::string_view::npos) return root;
    if (plat::Transform* child = root->transform().Find(path.substr(slash + 1))) return &child->gameObject();
  }
  return nullptr;
}

}  // namespace

void LevelSceneObjects::Equip(std::string path, Builder equip) {
  equipment_.push_back({std::move(path), std::move(equip)});
}

std::vector<plat::GameObject*> LevelSceneObjects::Build(plat::World& world,
                                                        const std::vector<plat::GameObject*>& boardRoots) const {
  std::vector<plat::GameObject*> added = roots_.Build(world);
  for (const Equipment& item : equipment_) {
    plat::GameObject* object = Resolve(item.path, boardRoots);
    if (!object) {
      plat::Log::Warning("LevelSceneObjects: the level scene has no \"" + item.path + "\" to equip");
      continue;
    }
    if (item.equip) item.equip(*object);
  }
  return added;
}

}  // namespace Qorv::Tazzle
