#pragma once
// Lays its children out in rows of `col`, columns centred on x = 0 and the
// complete rows (at most `row`) centred on z = 0, the first row farthest.
// Runs before its first frame, whenever its children change and when asked.
#include <cstdint>

#include "platform/scene/component.h"
#include "platform/scene/transform.h"

namespace Qorv::Loftra {

// The grid rule both games' arrangers share: children of `parent` in rows of
// `col` (below one, nothing moves), the rows counted from all children; with
// `activeOnly` inactive children keep their place and take no cell.
void LayOutGrid(plat::Transform& parent, int32_t col, int32_t row, float gridSizeX, float gridSizeZ, bool activeOnly);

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

}  // namespace Qorv::Loftra
