#include "board/obstacles/obstacle_templates.h"

#include <memory>
#include <string>

#include "board/level_scene/board_templates.h"
#include "board/obstacles/chain_tunnel.h"
#include "board/obstacles/tunnel.h"
#include "platform/fx/feedback_player.h"
#include "platform/render/material.h"
#include "platform/render/mesh_filter.h"
#include "platform/render/mesh_library.h"
#include "platform/render/renderer.h"
#include "platform/scene/scene_graph.h"
#include "platform/scene/template.h"
#include "platform/spline/spline_component.h"
#include "platform/spline/spline_mesh.h"
#include "platform/ui/text.h"
#include "platform/world/world.h"

namespace Qorv::Tazzle {
namespace {

// The tunnel: an arch whose way runs along its local z, out at +z. The exit
// ray starts in its mouth at half a box's height; a box comes out a little
// beyond, so that even the longest box stays within the stretch the ray
// found clear.
constexpr plat::Vec3 kTunnelSize{1.8f, 1.4f, 2.0f};
constexpr float kMouthZ = kTunnelSize.z * 0.5f;
constexpr float kComingOutZ = kMouthZ + 0.3f;
constexpr float kExitRayHeight = 0.5f;
constexpr plat::Color kTunnelColor{0.45f, 0.36f, 0.30f, 1};
constexpr float kMouthLabelSize = 18;

// The chain tunnel: two garages, the chain between them along local x.
constexpr plat::Vec3 kGarageSize{1.8f, 1.4f, 1.6f};
constexpr plat::Color kGarageColor{0.36f, 0.40f, 0.48f, 1};
constexpr float kGarageX = 4.5f;
constexpr float kChainWidth = 0.6f;
constexpr float kChainSpeed = 0.12f;
constexpr float kChainSpacing = 2;

plat::GameObject& Child(plat::GameObject& parent, std::string name, plat::Vec3 localPosition = {}) {
  plat::GameObject* child = plat::World::Current().CreateGameObject(std::move(name), &parent.transform());
  child->transform().SetLocalPosition(localPosition);
  return *child;
}

void AddModel(plat::GameObject& object, plat::MeshRef mesh) {
  object.AddComponent<plat::MeshFilter>()->SetSharedMesh(std::move(mesh));
  object.AddComponent<plat::MeshRenderer>();
}

void BuildTunnel(plat::GameObject& root) {
  auto* tunnel = root.AddComponent<Tunnel>();
  tunnel->maskBox = plat::LayerMask::OfLayer(kBoxLayer);
  // No collider: the tunnel neither covers the boxes beside it nor takes taps.
  AddModel(Child(root, "Model"), BlockMesh("Tunnel", kTunnelSize, kTunnelColor));
  tunnel->attachmentBox = &Child(root, "Attachment", {0, 0, kComingOutZ});
  tunnel->textCount = Child(root, "Count", {0, kExitRayHeight, kMouthZ}).AddComponent<plat::Text>();
  // Small at the mouth, where the box coming out stands; the roof shows it large.
  tunnel->textCount->SetFontSize(kMouthLabelSize);
  plat::GameObject& roofLabel = Child(root, "CountTop", {0, kTunnelSize.y + 0.01f, 0});
  roofLabel.transform().SetLocalEulerAngles({90, 0, 0});
  tunnel->textCount1 = roofLabel.AddComponent<plat::Text>();
  tunnel->spawnPlayer = root.AddComponent<plat::FeedbackPlayer>();
}

plat::GameObject& Garage(plat::GameObject& root, std::string name, float x) {
  plat::GameObject& piece = Child(root, std::move(name), {x, 0, 0});
  plat::GameObject& model = Child(piece, "Model");
  // The arch's way runs along its z: turned to run along the chain.
  model.transform().SetLocalEulerAngles({0, 90, 0});
  AddModel(model, BlockMesh("Tunnel1", kGarageSize, kGarageColor));
  return piece;
}

void BuildChainTunnel(plat::GameObject& root) {
  auto* chain = root.AddComponent<ChainTunnel>();
  chain->speed = kChainSpeed;
  chain->spacingTime = kChainSpacing;
  chain->start = &Garage(root, "Start", -kGarageX);
  chain->end = &Garage(root, "End", kGarageX);

  plat::GameObject& chainObject = Child(root, "Chain");
  auto* path = chainObject.AddComponent<plat::SplineComponent>();
  path->SetPoints({{-kGarageX, 0, 0}, {kGarageX, 0, 0}});
  chainObject.AddComponent<plat::MeshFilter>();
  chainObject.AddComponent<plat::MeshRenderer>()->SetSharedMaterial(std::make_shared<plat::Material>("Chain"));
  auto* mesh = chainObject.AddComponent<plat::SplineMesh>();
  mesh->width = kChainWidth;
  mesh->SetSpline(path);
  chain->spline = mesh;
}

}  // namespace

void RegisterObstacleTemplates() {
  plat::TemplateLibrary::Register(std::string(kTunnelTemplate), BuildTunnel);
  plat::TemplateLibrary::Register(std::string(kChainTunnelTemplate), BuildChainTunnel);
}

}  // namespace Qorv::Tazzle
