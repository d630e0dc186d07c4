#pragma once
// Lays the active children out in rows of `col` on the x-z plane, columns
// centred on x = 0 and the rows centred on z = 0, the first row farthest.
// The row count is the complete rows of all children, active or not, at
// most `row`. Runs before its first frame and whenever the children change.
#include <cstdint>

#include "platform/scene/component.h"

namespace Qorv::Tazzle {

class GridLayout final : public plat::Component {
 public:
  int32_t col = 1;
  int32_t row = 1;
  float gridSizeX = 1;
  float gridSizeZ = 1;

  // Below one column the children stay where they are.
  void Resort();

 protected:
  void Start() override { Resort(); }
  void OnTransformChildrenChanged() override { Resort(); }
};

}  // namespace Qorv::Tazzle
