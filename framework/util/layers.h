#pragma once
#include <cstdint>

namespace Layers {

// Whether bit (layer mod 32) of the mask is set.
constexpr bool LayerInLayerMask(int32_t layer, int32_t mask) {
  return ((static_cast<uint32_t>(mask) >> (static_cast<uint32_t>(layer) & 31u)) & 1u) != 0;
}

}  // namespace Layers
