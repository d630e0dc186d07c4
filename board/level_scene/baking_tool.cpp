#include "board/level_scene/baking_tool.h"

#include <cmath>
#include <string>

#include "board/level_data/level_container.h"
#include "board/level_scene/i_tunnel.h"
#include "board/pieces/box_coffee_behavior.h"
#include "platform/log/log.h"
#include "platform/scene/scene_graph.h"

namespace Qorv::Tazzle {
namespace {

// Euler degrees in [0, 360), without the float noise around whole degrees, so
// that a box turned by -90 is stored as 270.
plat::Vec3 StoredEuler(plat::Quat rotation) {
  plat::Vec3 euler = rotation.EulerAngles();
  for (int axis = 0; axis < 3; ++axis) {
    float& angle = euler[axis];
    const float whole = std::round(angle);
    if (std::fabs(angle - whole) < 1e-3f) angle = whole;
    if (angle >= 360.0f) angle -= 360.0f;
  }
  return euler;
}

}  // namespace

BakedLayout BakingTool::Bake() const {
  BakedLayout baked;
  const plat::Transform& root = transform();
  for (const plat::Transform* layerObject : root.children()) {
    if (!layerObject->gameObject().name().starts_with("Layer")) continue;
    BoxLayer& layer = baked.boxLayers.emplace_back();
    for (const plat::Transform* child : layerObject->children()) {
      const auto* box = child->gameObject().GetComponent<BoxCoffeeBehavior>();
      if (!box) continue;
      layer.boxes.push_back({.typeBox = box->typeBox,
                             .colorBox = box->GetID(),
                             .pos = child->position(),
                             .scale = child->localScale(),
                             .rotation = StoredEuler(child->rotation()),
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
      record.tunnelID = idText;
      lastLayer.push_back(std::move(record));
    }
    const plat::Transform& placement = tunnel->sceneObject().transform();
    ObstacleInfo& obstacle = baked.ObstacleInfos.emplace_back();
    obstacle.type = tunnel->GetTypeObstacle();
    obstacle.id = tunnel->GetID();
    obstacle.scale = placement.localScale();
    obstacle.pos = placement.localPosition();
    obstacle.rotation = StoredEuler(placement.localRotation());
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
  if (level < 0 || level >= kMaxLevelCount) {
    plat::Log::Warning("BakingTool: " + gameObject().name() + " names level index " + std::to_string(level) +
                       ", outside the table");
    return;
  }
  BakedLayout baked = Bake();
  if (static_cast<size_t>(level) >= table.levels.size()) table.levels.resize(static_cast<size_t>(level) + 1);
  LevelInfo& record = table.levels[static_cast<size_t>(level)];
  record.boxLayers = std::move(baked.boxLayers);
  record.ObstacleInfos = std::move(baked.ObstacleInfos);
}

}  // namespace Qorv::Tazzle
