/*
 * Places the active children on a centred grid, filling each row before starting the next.
 */
#include "meta/widgets/grid_layout.h"

#include <algorithm>

#include "platform/scene/game_object.h"
#include "platform/scene/transform.h"

namespace Qorv::Tazzle {

void GridLayout::Resort() {
  if (col <= 0) return;
  const auto& children = transform().children();
  const auto count = static_cast<int32_t>(std::min<size_t>(children.size(), INT32_MAX));
  // Seven children with col 3 give 7 / 3 = 2 rows, if `row` allows it.
  const int32_t rows = std::min(count / col, row);
  const float halfWidth = gridSizeX * static_cast<float>(col - 1) / 2;
  const float halfDepth = gridSizeZ * static_cast<float>(rows - 1) / 2;
  int32_t i = 0;
  for (plat::Transform* child : children) {
    // Skipped children do not advance i, so the active ones leave no gaps.
    if (!child->gameObject().activeSelf()) continue;
    const float x = gridSizeX * static_cast<float>(i % col) - halfWidth;
    const float z = halfDepth - gridSizeZ * static_cast<float>(i / col);
    child->SetLocalPosition({x, 0, z});
    ++i;
  }
}

}  // namespace Qorv::Tazzle
