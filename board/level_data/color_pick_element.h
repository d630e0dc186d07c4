#pragma once
// The board's bookkeeping of one colour of the level being played.
#include <cstdint>

namespace Qorv::Tazzle {

struct ColorPickElement {
  int32_t colorID = 0;
  // Open demand of the boxes that can take cups now, less the cups dealt.
  int32_t require = 0;
  // Cups of the colour still in the reserve.
  int32_t totalRequire = 0;
  // Cups of the colour that exist as cup objects.
  int32_t currentCount = 0;
  // Weight from the last colour choice.
  float CurrentWeight = 0;
};

}  // namespace Qorv::Tazzle
