#pragma once
// Layout templates as data: a tree of scene-object records that the scene
// builder turns into objects and components, and that the bake walks to
// write a level record. A template's root carries a BakingTool; its children
// whose names begin with "Layer" hold the boxes, tunnels and chain tunnels.
#include <cstdint>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "board/level_data/box_info.h"
#include "board/level_data/obstacle_info.h"
#include "platform/math/vector.h"

namespace Qorv::Tazzle {

// Fields of the components a template node can carry, one struct per
// component class (the class name is the component's "type" in data).
struct BakingToolFields {
  int32_t level = 0;  // 0-based index of the level-table entry the template fills
};

struct BoxFields {
  int32_t typeBox = 0;
  int32_t id = 0;  // colour id
  bool isHiding = false;
};

struct TunnelFields {
  int32_t id = 0;
  std::vector<BoxInfo> boxes;  // release order
};

struct ChainTunnelFields {
  int32_t id = 0;
  std::vector<BoxInfo> boxes;
  std::optional<ChainTunnelData> data;  // required for play; the validator refuses it missing
};

using NodeComponent = std::variant<BakingToolFields, BoxFields, TunnelFields, ChainTunnelFields>;

struct LayoutNode {
  std::string name;
  plat::Vec3 position;  // local
  plat::Vec3 rotation;  // local Euler degrees
  plat::Vec3 scale = plat::Vec3::One();
  bool active = true;
  std::vector<NodeComponent> components;
  std::vector<LayoutNode> children;

  // The first component of type C, or nothing.
  template <typename C>
  const C* Find() const {
    for (const auto& component : components) {
      if (const C* found = std::get_if<C>(&component)) return found;
    }
    return nullptr;
  }
};

// A template and the data file it came from (named in error messages).
struct LayoutTemplate {
  std::string file;
  LayoutNode root;

  // The level-table index the root's BakingTool fills; nothing without one.
  std::optional<int32_t> Level() const {
    const auto* tool = root.Find<BakingToolFields>();
    return tool ? std::optional<int32_t>(tool->level) : std::nullopt;
  }
};

// The board's two template lists.
struct LayoutTemplateLists {
  std::vector<LayoutTemplate> oldVisualLevel;
  std::vector<LayoutTemplate> newVisualLevel;
};

}  // namespace Qorv::Tazzle
