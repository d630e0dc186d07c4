/*
 * Keeps one table of layer names for the whole program, where the index is the layer number and an
 * empty string marks an unnamed layer. Lookups scan the table, and RegisterLayer fills only empty
 * slots, keeping each name unique.
 */
#include "platform/physics/layer_mask.h"

#include <array>

#include "platform/log/log.h"

namespace plat {
namespace {

std::array<std::string, LayerMask::kLayerCount>& LayerNames() {
  static std::array<std::string, LayerMask::kLayerCount> names = [] {
    std::array<std::string, LayerMask::kLayerCount> n;
    n[LayerMask::kDefaultLayer] = "Default";
    n[LayerMask::kIgnoreRaycastLayer] = "Ignore Raycast";
    return n;
  }();
  return names;
}

}  // namespace

int LayerMask::NameToLayer(std::string_view name) {
  // Without this test an empty name would match the first unnamed slot, which is layer 1 at the
  // start.
  if (name.empty()) return -1;
  const auto& names = LayerNames();
  for (int i = 0; i < kLayerCount; ++i)
    if (names[static_cast<size_t>(i)] == name) return i;
  return -1;
}

std::string LayerMask::LayerToName(int layer) {
  if (layer < 0 || layer >= kLayerCount) return {};
  return LayerNames()[static_cast<size_t>(layer)];
}

LayerMask LayerMask::GetMask(std::initializer_list<std::string_view> names) {
  LayerMask mask;
  // "Default" and "Ignore Raycast" give 1 | 4 = 5; an unknown name becomes -1 and then an empty
  // mask.
  for (std::string_view name : names) mask = mask | OfLayer(NameToLayer(name));
  return mask;
}

bool LayerMask::RegisterLayer(int layer, std::string_view name) {
  if (layer < 0 || layer >= kLayerCount || name.empty()) {
    Log::Error("Layer " + std::to_string(layer) + " \"" + std::string(name) + "\" cannot be registered");
    return false;
  }
  auto& slot = LayerNames()[static_cast<size_t>(layer)];
  if (slot == name) return true;
  if (!slot.empty()) {
    Log::Error("Layer " + std::to_string(layer) + " is already named \"" + slot + "\"");
    return false;
  }
  // The slot is empty here, so a match can only be another layer.
  if (const int other = NameToLayer(name); other >= 0) {
    Log::Error("Layer name \"" + std::string(name) + "\" is already layer " + std::to_string(other));
    return false;
  }
  slot = std::string(name);
  return true;
}

}  // namespace plat
