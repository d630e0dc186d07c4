#include "meta/widgets/grid_layout.h"

#include "framework/scene_helpers/grid_layout.h"

namespace Qorv::Tazzle {

void GridLayout::Resort() { Loftra::LayOutGrid(transform(), col, row, gridSizeX, gridSizeZ, /*activeOnly=*/true); }

}  // namespace Qorv::Tazzle
