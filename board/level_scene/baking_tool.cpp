/*
 * Turns a template's object hierarchy into one entry of the level table. Bake() first collects the
 * boxes under the layer objects, then appends each tunnel's cups to the last layer and records the
 * tunnel as an obstacle. The result is a separate value, so BakeLevel() touches the table only
 * after the index check and a finished bake.
 */
#include "board/level_scene/baking_tool.h"

#include <cmath>
#include <string>

#include "board/level_data/layout_bake.h"
#include "board/level_data/level_container.h"
#include "board/level_scene/i_tunnel.h"
#include "board/elements/box_coffee_behavior.h"
#include "platform/log/log.h"
#include "platform/scene/scene_graph.h"

namespace Qorv::Tazzle {

BakedLayout BakingTool::Bake() const {
  BakedLayout baked;
  const plat::Transform& root = transform();
  for (const plat::Transform* layerObject : root.children()) {
    // Only direct children of the root count as layers, and below only direct children of a layer
    // count as boxes. A layer without boxes still gets its entry.
    if (!layerObject->gameObject().name().starts_with("Layer")) continue;
    BoxLayer& layer = baked.boxLayers.emplace_back();
    for (const plat::Transform* child : layerObject->children()) {
      const auto* box = child->gameObject().GetComponent<BoxCoffeeBehavior>();
      if (!box) continue;
      // The position is in world space while the scale is local; the tunnels below store a local
      // position and rotation instead.
      layer.boxes.push_back({.typeBox = box->typeBox,
                             .colorBox = box->GetID(),
                             .pos = child->position(),
                             .scale = child->localScale(),
                             .rotation = StoredEulerAngles(child->rotation()),
                             .isHideBox = box->IsHiding,
                             .tunnelID = {}});
    }
  }

  for (IBakedObstacle* tunnel : gameObject().GetComponentsInChildren<IBakedObstacle>(/*include_inactive=*/true)) {
    const std::string idText = std::to_string(tunnel->GetID());
    // A template with tunnels but no layer still keeps their cups.
    if (baked.boxLayers.empty()) baked.boxLayers.emplace_back();
    auto& lastLayer = baked.boxLayers.back().boxes;
    for (BoxInfo record : tunnel->GetBoxes()) {
      // The loop variable is a copy, so the stamp marks only the baked record. Boxes taken from a
      // layer keep an empty tunnelID.
      record.tunnelID = idText;
      lastLayer.push_back(std::move(record));
    }
    const plat::Transform& placement = tunnel->sceneObject().transform();
    ObstacleInfo& obstacle = baked.ObstacleInfos.emplace_back();
    obstacle.type = tunnel->GetTypeObstacle();
    obstacle.id = tunnel->GetID();
    obstacle.scale = placement.localScale();
    obstacle.pos = placement.localPosition();
    obstacle.rotation = StoredEulerAngles(placement.localRotation());
    obstacle.data = tunnel->ExtraData();
  }
  return baked;
}

void BakingTool::BakeLevel() const {
  if (auto table = LevelContainer::Instance()) {
    BakeLevel(*table);
  } else {
    plat::Log::Warning("BakingTool: no level table to bake " + gameObject().name() + " into");
  }
}

void BakingTool::BakeLevel(LevelContainer& table) const {
  // Must come before the casts to size_t, where a negative index would turn into a huge one.
  if (level < 0 || level >= kMaxLevelCount) {
    plat::Log::Warning("BakingTool: " + gameObject().name() + " names level index " + std::to_string(level) +
                       ", outside the table");
    return;
  }
  BakedLayout baked = Bake();
  // With 3 entries and level 5 the table grows to 6, leaving entries 3 and 4 default-made. The
  // reference below is taken afterwards because resizing can move the entries.
  if (static_cast<size_t>(level) >= table.levels.size()) table.levels.resize(static_cast<size_t>(level) + 1);
  LevelInfo& record = table.levels[static_cast<size_t>(level)];
  // Only these two lists are replaced; the record's other fields keep their values.
  record.boxLayers = std::move(baked.boxLayers);
  record.ObstacleInfos = std::move(baked.ObstacleInfos);
}

}  // namespace Qorv::Tazzle
