/*
 * Places children row by row from low x and high z, with the grid centred on the parent's origin.
 */
#include "framework/scene_helpers/grid_layout.h"

#include <algorithm>
#include <cstddef>

#include "platform/scene/game_object.h"

namespace Qorv::Loftra {

void LayOutGrid(plat::Transform& parent, int32_t col, int32_t row, float gridSizeX, float gridSizeZ, bool activeOnly) {
  // Also guards the divisions by col below.
  if (col < 1) return;
  const auto& children = parent.children();
  const auto count = static_cast<int32_t>(std::min<size_t>(children.size(), INT32_MAX));
  // Counts full rows only and affects just the centring. With 7 children, col 3 and row 5 it is 2,
  // and the seventh child still gets a place, at z -1.5 times gridSizeZ.
  const int32_t rows = std::min(count / col, row);
  const float halfWidth = gridSizeX * static_cast<float>(col - 1) / 2;
  const float halfDepth = gridSizeZ * static_cast<float>(rows - 1) / 2;
  int32_t i = 0;
  for (plat::Transform* child : children) {
    if (activeOnly && !child->gameObject().activeSelf()) continue;
    const float x = gridSizeX * static_cast<float>(i % col) - halfWidth;
    const float z = halfDepth - gridSizeZ * static_cast<float>(i / col);
    child->SetLocalPosition({x, 0, z});
    // Skipped children do not advance the index, so they leave no gaps.
    ++i;
  }
}

void GridLayout::Resort() { LayOutGrid(transform(), col, row, gridSizeX, gridSizeZ, /*activeOnly=*/false); }

}  // namespace Qorv::Loftra
