#pragma once
// Scene-wide component searches, including inactive objects.
#include <vector>

#include "platform/scene/scene_graph.h"
#include "platform/scene/scene_manager.h"
#include "platform/world/world.h"

namespace BehaviorExtension {

// Every T, active or not, in every loaded scene: scenes in load order, roots
// in scene order, each root's components depth first. Objects kept across
// scene loads belong to no loaded scene and are left out.
template <typename T>
std::vector<T*> FindObjectsOfTypeAll() {
  std::vector<T*> found;
  plat::SceneManager& scenes = plat::World::Current().scenes();
  for (const plat::Scene* scene : scenes.LoadedScenes())
    for (plat::GameObject* root : scenes.GetRootGameObjects(scene->handle))
      for (T* component : root->GetComponentsInChildren<T>(true)) found.push_back(component);
  return found;
}

// Every behaviour component (all but transforms) found by the first read
// after start-up or after changeScene(); destroyed ones read as empty.
const std::vector<plat::Ref<plat::Component>>& Monos();
// Forgets the cached list so the next read of Monos() searches again.
void changeScene();

}  // namespace BehaviorExtension
