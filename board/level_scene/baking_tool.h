#pragma once
// The root of a layout template: a hierarchy of "Layer..." objects holding
// boxes, plus tunnels anywhere below. Baking walks the hierarchy and writes
// one entry of the level table.
#include <cstdint>

#include "board/level_data/layout_bake.h"
#include "platform/scene/component.h"

namespace Qorv::Tazzle {

class LevelContainer;

class BakingTool final : public plat::Component {
 public:
  int32_t level = 0;  // 0-based index of the table entry this template fills

  // The layers and obstacles of the hierarchy as it stands.
  BakedLayout Bake() const;
  // Writes Bake() into LevelContainer::Instance() (or `table`), growing the
  // table when the entry does not exist yet.
  void BakeLevel() const;
  void BakeLevel(LevelContainer& table) const;
};

}  // namespace Qorv::Tazzle
