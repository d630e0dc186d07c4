#pragma once
// The 32 object layers and masks over them. Layer names are project
// settings: the engine names "Default" (0) and "Ignore Raycast" (2); game code
// registers its own ("Box", "BarSlot"...) at start-up.
#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>

namespace plat {

struct LayerMask {
  static constexpr int kLayerCount = 32;
  static constexpr int kDefaultLayer = 0;
  static constexpr int kIgnoreRaycastLayer = 2;

  uint32_t value = 0;

  constexpr LayerMask() = default;
  constexpr explicit LayerMask(uint32_t bits) : value(bits) {}

  static constexpr LayerMask Everything() { return LayerMask(~0u); }
  static constexpr LayerMask Nothing() { return LayerMask(0u); }
  // What a query uses when given no mask: every layer but "Ignore Raycast".
  static constexpr LayerMask DefaultRaycastLayers() { return LayerMask(~(1u << kIgnoreRaycastLayer)); }
  // The mask of one layer; nothing for a layer outside 0..31.
  static constexpr LayerMask OfLayer(int layer) {
    return layer >= 0 && layer < kLayerCount ? LayerMask(1u << layer) : LayerMask();
  }

  constexpr bool Contains(int layer) const { return (value & OfLayer(layer).value) != 0; }
  constexpr LayerMask operator|(LayerMask o) const { return LayerMask(value | o.value); }
  constexpr LayerMask operator&(LayerMask o) const { return LayerMask(value & o.value); }
  constexpr LayerMask operator~() const { return LayerMask(~value); }
  constexpr bool operator==(const LayerMask&) const = default;

  // The layer of that name, or -1.
  static int NameToLayer(std::string_view name);
  // The name of a layer; empty when unnamed or out of range.
  static std::string LayerToName(int layer);
  // The mask of the named layers; unknown names add nothing.
  static LayerMask GetMask(std::initializer_list<std::string_view> names);
  template <typename... Names>
  static LayerMask GetMask(const Names&... names) {
    return GetMask({std::string_view(names)...});
  }

  // Names a layer. False (and a logged error) when the index is out of range,
  // the name is empty, the layer already has another name, or the name belongs
  // to another layer. Naming a layer again with its own name is fine.
  static bool RegisterLayer(int layer, std::string_view name);
};

}  // namespace plat
