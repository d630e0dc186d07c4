#include "framework/scene_helpers/grid_layout.h"

#include <algorithm>

#include "platform/scene/transform.h"

namespace Qorv::Loftra {

void GridLayout::Resort() {
  if (col < 1) return;
  const auto& children = transform().children();
  const int32_t count = static_cast<int32_t>(children.size());
  const int32_t rows = std::min(count / col, row);
  const float halfWidth = gridSizeX * static_cast<float>(col - 1) / 2;
  const float halfDepth = gridSizeZ * static_cast<float>(rows - 1) / 2;
  for (int32_t i = 0; i < count; ++i) {
    const float x = gridSizeX * static_cast<float>(i % col) - halfWidth;
    const float z = halfDepth - gridSizeZ * static_cast<float>(i / col);
    children[static_cast<size_t>(i)]->SetLocalPosition({x, 0, z});
  }
}

}  // namespace Qorv::Loftra
