#pragma once
// Turns layout templates into level records and applies the remote layout
// choice on top of the stored table.
#include <cstdint>
#include <optional>
#include <vector>

#include "board/level_data/layout_node.h"
#include "board/level_data/level_config_list.h"
#include "board/level_data/level_container.h"
#include "platform/math/quaternion.h"

namespace Qorv::Tazzle {

// A bake never grows the table past this many entries.
inline constexpr int32_t kMaxLevelCount = 100000;

// Euler degrees of a rotation as level records store them: each in [0, 360),
// with float noise around whole degrees removed (-90 is stored as 270, not
// 269.99998).
plat::Vec3 StoredEulerAngles(plat::Quat rotation);

struct BakedLayout {
  std::vector<BoxLayer> boxLayers;
  std::vector<ObstacleInfo> ObstacleInfos;
};

// Boxes of every "Layer..." child, in child order, with their world position
// and rotation; then, for every tunnel in hierarchy order, its box records
// (tunnelID = its id) at the end of the last layer and one obstacle record
// with its local placement. Tunnels in a template without layers get a layer
// of their own, so no cup is lost.
BakedLayout BakeLayout(const LayoutNode& root);

// Writes the bake into the table entry the template names, growing the table
// when needed. A template without a BakingTool, or naming a negative index or
// one past kMaxLevelCount, changes nothing and logs one line.
void BakeLevel(const LayoutTemplate& layout, LevelContainer& table);

// Rebakes level `levelIndex` (1-based) from the new-layout templates
// (newLayout 1) or the old-layout ones (0); any other value does nothing.
void BakeSpecificLevel(LevelContainer& table, const LayoutTemplateLists& lists, int32_t levelIndex,
                       int32_t newLayout);

// Every old-layout template, then each layout row in file order (a later row
// for the same level wins).
void BakeLayouts(LevelContainer& table, const LayoutTemplateLists& lists,
                 const std::optional<LevelConfigList>& rows);

}  // namespace Qorv::Tazzle
