/*
 * Turns layout records into scene objects, one object per node, and returns the BakingTool on each
 * root. Build walks a record tree parent first, and AddComponents copies each component record
 * onto the new object. A layout's root ends up inactive whatever its record says, because it is
 * switched off after Build has applied the record's own flag.
 */
#include "board/level_scene/layout_objects.h"

#include <type_traits>
#include <variant>

#include "board/level_scene/baking_tool.h"
#include "board/level_scene/layout_obstacle.h"
#include "board/elements/box_coffee_behavior.h"
#include "platform/scene/scene_graph.h"
#include "platform/world/world.h"

namespace Qorv::Tazzle {
namespace {

void AddComponents(plat::GameObject& object, const LayoutNode& node) {
  for (const auto& component : node.components) {
    std::visit(
        [&object](const auto& fields) {
          using Fields = std::decay_t<decltype(fields)>;
          // The branch is picked at compile time for each record type; a type that matches none of
          // them adds no component.
          if constexpr (std::is_same_v<Fields, BakingToolFields>) {
            object.AddComponent<BakingTool>()->level = fields.level;
          } else if constexpr (std::is_same_v<Fields, BoxFields>) {
            auto* box = object.AddComponent<BoxCoffeeBehavior>();
            box->typeBox = fields.typeBox;
            box->_id = fields.id;
            box->IsHiding = fields.isHiding;
          } else if constexpr (std::is_same_v<Fields, TunnelFields>) {
            auto* tunnel = object.AddComponent<LayoutObstacle>();
            tunnel->type = ObstacleType::Tunnel;
            tunnel->id = fields.id;
            tunnel->boxes = fields.boxes;
          } else if constexpr (std::is_same_v<Fields, ChainTunnelFields>) {
            auto* chain = object.AddComponent<LayoutObstacle>();
            // Garage is also the type ChainTunnel reports for itself, so the recorded and the
            // playing obstacle agree.
            chain->type = ObstacleType::Garage;
            chain->id = fields.id;
            chain->boxes = fields.boxes;
            // The object gets its own copy, so a change made through ExtraData leaves the
            // template's record as it was. Without data, chainData stays null.
            if (fields.data) chain->chainData = std::make_shared<ChainTunnelData>(*fields.data);
          }
        },
        component);
  }
}

plat::GameObject* Build(const LayoutNode& node, plat::Transform* parent) {
  plat::GameObject* object = plat::World::Current().CreateGameObject(node.name, parent);
  plat::Transform& t = object->transform();
  t.SetLocalPosition(node.position);
  t.SetLocalEulerAngles(node.rotation);
  t.SetLocalScale(node.scale);
  object->SetActive(node.active);
  AddComponents(*object, node);
  for (const auto& child : node.children) Build(child, &t);
  return object;
}

}  // namespace

BakingTool* BuildLayoutObjects(const LayoutTemplate& layout, plat::Transform* parent) {
  plat::World::ConstructionScope scope(plat::World::Current());
  plat::GameObject* root = Build(layout.root, parent);
  root->SetActive(false);
  return root->GetComponent<BakingTool>();
}

std::vector<plat::Ref<BakingTool>> BuildLayoutObjects(const std::vector<LayoutTemplate>& layouts,
                                                      plat::Transform* parent) {
  std::vector<plat::Ref<BakingTool>> tools;
  for (const auto& layout : layouts) {
    // A root without a BakingTool gives null and is skipped, so the list can be shorter than
    // `layouts` and the indexes need not match.
    if (BakingTool* tool = BuildLayoutObjects(layout, parent)) tools.emplace_back(tool);
  }
  return tools;
}

}  // namespace Qorv::Tazzle
