#pragma once
#include "platform/scene/scene_graph.h"

namespace SceneObjectUltis {

// The object's live T, or a new one added to it.
template <typename T>
T* GetOrAddComponent(plat::GameObject& object) {
  return object.GetOrAddComponent<T>();
}

constexpr bool IsEditor() { return true; }

}  // namespace SceneObjectUltis
