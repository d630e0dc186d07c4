/*
 * Lists component types of a scene object, turns such lists into readable names, and walks
 * children to destroy them or set their layer. The list from getAllComponentStringType is what
 * convertStrings takes in.
 */
#include "framework/util/scene_object_extensions.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

#include "platform/app/application.h"
#include "platform/world/world.h"

namespace SceneObjectExtensions {

std::optional<std::vector<std::type_index>> getAllComponentStringType(const plat::Ref<plat::GameObject>& object) {
  if (!object) return std::nullopt;
  std::vector<std::type_index> types;
  // For a polymorphic component, typeid of the dereferenced object gives the derived class, not
  // the base it is held through.
  for (const auto& component : object->components()) types.emplace_back(typeid(*component));
  return types;
}

std::vector<std::string> convertStrings(std::span<const std::type_index> types) {
  std::vector<std::string> names;
  names.reserve(types.size());
  for (const std::type_index& type : types) {
    int status = 0;
    // __cxa_demangle returns a malloc'd buffer, hence std::free as deleter; if it fails, the raw
    // type name is used.
    std::unique_ptr<char, decltype(&std::free)> demangled(
        abi::__cxa_demangle(type.name(), nullptr, nullptr, &status), &std::free);
    names.emplace_back(status == 0 && demangled ? demangled.get() : type.name());
  }
  return names;
}

void DestroyAllChildren(plat::GameObject& object) {
  plat::World& world = object.world();
  if (plat::Application::isPlaying()) {
    // Children stay attached until the frame ends, so indices hold during this loop;
    // DestroyImmediate below shrinks the count and therefore takes child 0 each time.
    for (int i = 0, n = object.ChildCount(); i < n; ++i) world.Destroy(object.ChildAt(i));
    return;
  }
  while (object.ChildCount() > 0) world.DestroyImmediate(object.ChildAt(0));
}

plat::Ref<plat::GameObject> findInActiveObject(std::span<const plat::Ref<plat::GameObject>> objects) {
  for (const auto& object : objects)
    if (object && !object->activeSelf()) return object;
  return nullptr;
}

void SetLayerRecursively(plat::GameObject& object, int32_t layer) {
  object.SetLayer(layer);
  for (int i = 0, n = object.ChildCount(); i < n; ++i) SetLayerRecursively(*object.ChildAt(i), layer);
}

}  // namespace SceneObjectExtensions
