/*
 * Flattens a template's node tree into the layers and obstacle records of a level-table entry.
 * BakeLayout does the conversion: it walks the layer nodes with accumulated world transforms, then
 * adds the tunnels CollectTunnels found. BakeLevel writes the result into the table. BakeLayouts
 * drives the whole run, and its order matters: old-layout templates go in first, then the rows
 * overwrite chosen levels, so a level no row touches keeps its old-layout bake.
 */
#include "board/level_data/layout_bake.h"

#include <cmath>
#include <memory>
#include <string>

#include "platform/log/log.h"

namespace Qorv::Tazzle {
namespace {

using plat::Quat;
using plat::Vec3;

// Child applies the parent's scale, then its rotation, then its position: under an unrotated
// parent at (10, 0, 0) with scale 2, a child at (1, 0, 0) lands at (12, 0, 0). Scales multiply per
// axis.
struct WorldTransform {
  Vec3 position;
  Quat rotation;
  Vec3 scale = Vec3::One();

  WorldTransform Child(const LayoutNode& node) const {
    return {position + rotation * Vec3::Scale(scale, node.position),
            rotation * Quat::Euler(node.rotation), Vec3::Scale(scale, node.scale)};
  }
};

bool IsLayer(const LayoutNode& node) { return node.name.starts_with("Layer"); }

// `node` and `boxes` point into the template tree, so a view must not outlive it; `data` is a copy
// of its own.
struct TunnelView {
  const LayoutNode* node;
  ObstacleType type;
  int32_t id;
  const std::vector<BoxInfo>* boxes;
  std::shared_ptr<IExtraData> data;
};

// Tunnels in hierarchy order: a node's own, then its children's, depth first.
void CollectTunnels(const LayoutNode& node, std::vector<TunnelView>& out) {
  for (const auto& component : node.components) {
    if (const auto* tunnel = std::get_if<TunnelFields>(&component)) {
      out.push_back({&node, ObstacleType::Tunnel, tunnel->id, &tunnel->boxes, nullptr});
    } else if (const auto* chain = std::get_if<ChainTunnelFields>(&component)) {
      std::shared_ptr<IExtraData> data;
      if (chain->data) data = std::make_shared<ChainTunnelData>(*chain->data);
      out.push_back({&node, ObstacleType::Garage, chain->id, &chain->boxes, std::move(data)});
    }
  }
  for (const auto& child : node.children) CollectTunnels(child, out);
}

}  // namespace

Vec3 StoredEulerAngles(Quat rotation) {
  Vec3 euler = rotation.EulerAngles();
  for (int axis = 0; axis < 3; ++axis) {
    float& angle = euler[axis];
    const float whole = std::round(angle);
    // Snapping must come before the wrap: 359.9999 becomes 360 and then 0, whereas the other way
    // round would store 360.
    if (std::fabs(angle - whole) < 1e-3f) angle = whole;
    if (angle >= 360.0f) angle -= 360.0f;
  }
  return euler;
}

BakedLayout BakeLayout(const LayoutNode& root) {
  BakedLayout baked;
  const WorldTransform rootWorld = WorldTransform{}.Child(root);
  for (const auto& layerNode : root.children) {
    if (!IsLayer(layerNode)) continue;
    const WorldTransform layerWorld = rootWorld.Child(layerNode);
    // Added before its boxes are looked at, so a layer without boxes still takes its place in the
    // order.
    BoxLayer& layer = baked.boxLayers.emplace_back();
    for (const auto& boxNode : layerNode.children) {
      const auto* box = boxNode.Find<BoxFields>();
      if (!box) continue;
      const WorldTransform world = layerWorld.Child(boxNode);
      // Position and rotation are in world space, but the scale is the node's own, without the
      // layer's or the root's.
      layer.boxes.push_back({.typeBox = box->typeBox,
                             .colorBox = box->id,
                             .pos = world.position,
                             .scale = boxNode.scale,
                             .rotation = StoredEulerAngles(world.rotation),
                             .isHideBox = box->isHiding,
                             .tunnelID = {}});
    }
  }

  std::vector<TunnelView> tunnels;
  CollectTunnels(root, tunnels);
  for (const auto& tunnel : tunnels) {
    if (baked.boxLayers.empty()) baked.boxLayers.emplace_back();
    auto& lastLayer = baked.boxLayers.back().boxes;
    for (BoxInfo record : *tunnel.boxes) {
      record.tunnelID = std::to_string(tunnel.id);
      lastLayer.push_back(std::move(record));
    }
    baked.ObstacleInfos.push_back({.type = tunnel.type,
                                   .id = tunnel.id,
                                   .pos = tunnel.node->position,
                                   .rotation = StoredEulerAngles(Quat::Euler(tunnel.node->rotation)),
                                   .scale = tunnel.node->scale,
                                   .data = tunnel.data});
  }
  return baked;
}

void BakeLevel(const LayoutTemplate& layout, LevelContainer& table) {
  const auto level = layout.Level();
  if (!level || *level < 0 || *level >= kMaxLevelCount) {
    plat::Log::Warning("Layout " + layout.file + " names no level-table entry; not baked");
    return;
  }
  const auto index = static_cast<size_t>(*level);
  // A table of 3 entries and level 5 gives 6 entries, with 3 and 4 left at their defaults.
  if (index >= table.levels.size()) table.levels.resize(index + 1);
  BakedLayout baked = BakeLayout(layout.root);
  LevelInfo& record = table.levels[index];
  // Only these two fields are replaced; whatever else the record holds stays.
  record.boxLayers = std::move(baked.boxLayers);
  record.ObstacleInfos = std::move(baked.ObstacleInfos);
}

void BakeSpecificLevel(LevelContainer& table, const LayoutTemplateLists& lists, int32_t levelIndex,
                       int32_t newLayout) {
  const std::vector<LayoutTemplate>* list = newLayout == 1   ? &lists.newVisualLevel
                                            : newLayout == 0 ? &lists.oldVisualLevel
                                                             : nullptr;
  if (!list) return;
  for (const auto& layout : *list) {
    const auto level = layout.Level();
    // Widened to 64 bits so that the largest int32_t plus 1 does not overflow. There is no early
    // exit: when several templates name the level, the last one wins.
    if (level && static_cast<int64_t>(*level) + 1 == levelIndex) BakeLevel(layout, table);
  }
}

void BakeLayouts(LevelContainer& table, const LayoutTemplateLists& lists,
                 const std::optional<LevelConfigList>& rows) {
  for (const auto& layout : lists.oldVisualLevel) BakeLevel(layout, table);
  if (!rows) return;
  for (const auto& row : rows->levels) BakeSpecificLevel(table, lists, row.level, row.newLayout);
}

}  // namespace Qorv::Tazzle
