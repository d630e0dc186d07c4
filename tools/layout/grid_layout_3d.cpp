/*
 * Computes the grid from the current child count and sets each child's local position in child
 * order, filling a row before starting the next.
 */
#include "tools/layout/grid_layout_3d.h"

#include <cmath>
#include <string>

#include "platform/log/log.h"
#include "platform/scene/scene_graph.h"

void GridLayout3D::Resort() {
  const int32_t n = transform().childCount();
  if (autoColumns) columns = static_cast<int32_t>(std::ceil(std::sqrt(static_cast<double>(n))));
  // With no children the automatic column count is 0, so this return must come before the column
  // check and the divisions.
  if (n <= 0) return;
  if (columns < 1) {
    plat::Log::Warning("GridLayout3D: " + gameObject().name() + " needs at least 1 column, not " +
                       std::to_string(columns));
    return;
  }
  // Index of the last row. With 7 children in 3 columns it is 2, and that row's count is 7 % 3 =
  // 1, which puts its child at x = 0.
  const auto last = static_cast<int32_t>(std::ceil(static_cast<double>(n) / columns)) - 1;
  const float z0 = spacingZ * static_cast<float>(last) * 0.5f;
  for (int32_t i = 0; i < n; ++i) {
    const int32_t row = i / columns;
    const int32_t col = i % columns;
    int32_t count = columns;
    if (row == last && n % columns != 0) count = n % columns;
    transform().GetChild(i)->SetLocalPosition(
        {spacingX * static_cast<float>(col) - spacingX * static_cast<float>(count - 1) * 0.5f, 0,
         z0 - spacingZ * static_cast<float>(row)});
  }
}
