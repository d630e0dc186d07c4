#pragma once
// The table piece under one grid position: its surface, and the edge and
// corner pieces that fit the pattern of existing and missing neighbours.
#include <cstdint>
#include <vector>

#include "platform/math/vector.h"
#include "platform/scene/component.h"

namespace Qorv::Loftra {

// The neighbour at (col + x, row - y): positive y points toward row 0.
struct NeighborhoodTile {
  plat::Vec2Int positionRelative;
  bool isExist = false;
};

struct NeighborhoodTileConfig {
  std::vector<NeighborhoodTile> neighborhoodTile;
  std::vector<plat::Ref<plat::GameObject>> visibleObject;  // shown when every neighbour agrees
};

class TileObject final : public plat::Component {
 public:
  std::vector<NeighborhoodTileConfig> configTile;
  plat::Vec2Int PositionTable;  // (col, row)
  plat::Ref<plat::GameObject> plane;

  // The pattern set-up; run once every cell of the level exists.
  void Init();
  // Whether the neighbour at that offset is a cell that is not a hole
  // (outside the grid counts as missing).
  bool CheckValidRelative(plat::Vec2Int relative) const;
};

}  // namespace Qorv::Loftra
