#pragma once
// Chores on scene objects and their components.
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <type_traits>
#include <typeindex>
#include <vector>

#include "framework/collections/array_extension.h"
#include "platform/scene/scene_graph.h"

namespace SceneObjectExtensions {

// True when the handle is empty or its component has been destroyed.
template <typename T>
bool IsDestroyed(const plat::Ref<T>& component) {
  return !component;
}

// Scans from the last element: elements meeting `matchClean` are removed as
// they are met; the first other element meeting `match` is returned (see
// ArrayExtension::Find for what "nothing" is).
template <typename T, typename Predicate, typename CleanPredicate>
ArrayExtension::Found<std::vector<T>> FindAndClean(std::vector<T>& list, Predicate&& match,
                                                   CleanPredicate&& matchClean) {
  for (size_t i = list.size(); i-- > 0;) {
    if (matchClean(std::as_const(list[i]))) {
      list.erase(list.begin() + static_cast<std::ptrdiff_t>(i));
    } else if (match(std::as_const(list[i]))) {
      if constexpr (ArrayExtension::HandleEntry<T>) {
        return list[i];
      } else {
        return &list[i];
      }
    }
  }
  return {};
}

// The object's own T when `includeSelf` and it has one, else the nearest
// parent's; nothing at the root.
template <typename T>
T* GetComponentInParents(const plat::GameObject& object, bool includeSelf) {
  if (includeSelf)
    if (T* own = object.GetComponent<T>()) return own;
  for (const plat::GameObject* g = object.ParentObject(); g; g = g->ParentObject())
    if (T* found = g->GetComponent<T>()) return found;
  return nullptr;
}

// Components of the object implementing the interface T.
template <typename T>
std::vector<T*> GetInterfaces(const plat::GameObject& object) {
  static_assert(std::is_abstract_v<T>, "Specified type is not an interface!");
  return object.GetComponents<T>();
}

// The same over the object and its active descendants, depth first.
template <typename T>
std::vector<T*> GetInterfacesInChildren(const plat::GameObject& object) {
  static_assert(std::is_abstract_v<T>, "Specified type is not an interface!");
  return object.GetComponentsInChildren<T>(false);
}

template <typename T>
T* GetInterface(const plat::GameObject& object) {
  const std::vector<T*> all = GetInterfaces<T>(object);
  return all.empty() ? nullptr : all.front();
}

template <typename T>
T* GetInterfaceInChildren(const plat::GameObject& object) {
  const std::vector<T*> all = GetInterfacesInChildren<T>(object);
  return all.empty() ? nullptr : all.front();
}

// Types of the object's components in component order; nothing for a missing
// or destroyed object.
std::optional<std::vector<std::type_index>> getAllComponentStringType(const plat::Ref<plat::GameObject>& object);
// Readable full names ("Qorv::Scripts::ManagerUpdateDispatcher").
std::vector<std::string> convertStrings(std::span<const std::type_index> types);

// While playing, every child is destroyed at the end of the frame; outside
// play they go at once.
void DestroyAllChildren(plat::GameObject& object);
// The first object that is itself inactive; destroyed entries are passed over.
plat::Ref<plat::GameObject> findInActiveObject(std::span<const plat::Ref<plat::GameObject>> objects);
// The object's layer and, depth first, every descendant's.
void SetLayerRecursively(plat::GameObject& object, int32_t layer);

}  // namespace SceneObjectExtensions
