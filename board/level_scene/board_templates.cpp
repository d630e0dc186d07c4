/*
 * Builds the board's boxes, cups and map in code, from plain objects and block meshes.
 * RegisterPieceTemplates() names the layers and hands the template library one builder per name;
 * each builder fills the root object it is given and wires the parts into the fields of the
 * behaviour on it. Child() and AddModel() do the repeated assembly, LookColor() supplies the
 * colours, and BlockMesh() shares meshes through the library by name.
 */
#include "board/level_scene/board_templates.h"

#include <array>
#include <memory>
#include <string>

#include "board/level_data/box_info.h"
#include "board/level_data/game_config.h"
#include "board/elements/box_coffee_behavior.h"
#include "board/elements/coffee_item.h"
#include "board/level_scene/board_sounds.h"
#include "framework/fx/color_control.h"
#include "platform/fx/feedback_player.h"
#include "platform/physics/box_collider.h"
#include "platform/physics/rigidbody.h"
#include "platform/render/animator.h"
#include "platform/render/animator_controller.h"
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

// A cup's jump into its box lasts this long (BoxCoffeeBehavior::AddCoffee):
// its sound is the landing.
constexpr float kCupLandingDelay = 0.5f;

// Columns of cup places per box type (rows of `columns` places along x).
constexpr std::array<int, 3> kPlaceColumns{2, 3, 5};
// All three tables are indexed by box type, so a new type needs an entry in each or the build
// stops here.
static_assert(kPlaceColumns.size() == kCupPlacesByBoxType.size() && std::size(kBoxTemplateNames) == kPlaceColumns.size());

// Checked like `CupPlaces`: a type without places lays out none.
constexpr int PlaceColumns(int32_t type) { return IsBoxType(type) ? kPlaceColumns[static_cast<size_t>(type)] : 1; }

// The colours a palette-less build still tells apart.
constexpr std::array<plat::Color, kLookCount> kFallbackPalette{{{0.90f, 0.28f, 0.30f, 1},
                                                                {0.24f, 0.56f, 0.97f, 1},
                                                                {0.27f, 0.65f, 0.35f, 1},
                                                                {0.96f, 0.77f, 0.09f, 1},
                                                                {0.56f, 0.31f, 0.78f, 1},
                                                                {0.97f, 0.42f, 0.08f, 1},
                                                                {0.91f, 0.24f, 0.51f, 1},
                                                                {0.07f, 0.65f, 0.58f, 1}}};

// Falls back per index, not per palette: with 5 configured colours, look 6 takes fallback entry 6.
// The fallback index wraps, so look 9 without a configured colour gives entry 1.
plat::Color LookColor(int32_t look) {
  auto config = GameConfig::Instance();
  if (config && static_cast<size_t>(look) < config->colors.size()) return config->colors[static_cast<size_t>(look)];
  return kFallbackPalette[static_cast<size_t>(look) % kFallbackPalette.size()];
}

// Needs a current world. The position is relative to the parent, which is already set when it is
// applied.
plat::GameObject& Child(plat::GameObject& parent, std::string name, plat::Vec3 localPosition = {}) {
  plat::GameObject* child = plat::World::Current().CreateGameObject(std::move(name), &parent.transform());
  child->transform().SetLocalPosition(localPosition);
  return *child;
}

void AddModel(plat::GameObject& object, plat::MeshRef mesh, plat::MaterialRef material = nullptr) {
  object.AddComponent<plat::MeshFilter>()->SetSharedMesh(std::move(mesh));
  auto* renderer = object.AddComponent<plat::MeshRenderer>();
  if (material) renderer->SetSharedMaterial(std::move(material));
}

// Built on first use and then shared by the animators of every box, so a change to it reaches all
// of them.
std::shared_ptr<const plat::AnimatorController> LidController() {
  static const auto controller = [] {
    auto c = std::make_shared<plat::AnimatorController>();
    auto state = [](std::string name, float length, bool loop, std::string next) {
      return plat::AnimatorState(name, plat::AnimationClip(name, length, loop), std::move(next));
    };
    c->AddState(state("Idle", 1.0f, true, ""));
    // Open and Close play once for a quarter of a second and name a looping state to follow, which
    // holds the lid's pose.
    c->AddState(state("Open", 0.25f, false, "Opened"));
    c->AddState(state("Opened", 1.0f, true, ""));
    c->AddState(state("Close", 0.25f, false, "Closed"));
    c->AddState(state("Closed", 1.0f, true, ""));
    // BoxJumpToParent() sets the "Open" trigger by this name, so the two must stay equal.
    c->AddTransition("", "Open", "Open");
    c->AddTransition("", "Close", "Close");
    return c;
  }();
  return controller;
}

// The root carries behaviour, collider and body; everything drawn hangs below Pivot and Model. Cup
// places sit under Pivot, outside Model, and the cover rays directly under the root.
void BuildBox(plat::GameObject& root, int32_t type) {
  const BoxFootprint shape = Footprint(type);
  const int columns = PlaceColumns(type);
  const int32_t places = CupPlaces(type);
  root.SetLayer(kBoxLayer);

  auto* box = root.AddComponent<BoxCoffeeBehavior>();
  box->typeBox = type;
  box->mask = plat::LayerMask::OfLayer(kBoxLayer);
  box->colorFade = {0.55f, 0.55f, 0.55f, 1};

  // The tap ray and the cover rays meet the body itself.
  auto* collider = root.AddComponent<plat::BoxCollider>();
  collider->SetSize({shape.width, kBoxHeight, shape.depth});
  // The root's origin is at the base of the box, as in BlockMesh(), so the collider is raised by
  // half its height to cover the body.
  collider->SetCenter({0, kBoxHeight * 0.5f, 0});
  root.AddComponent<plat::Rigidbody>()->SetKinematic(true);

  // BoxJumpToParent() finds this child by name and shifts the landing point by its local x; here
  // that is 0.
  plat::GameObject& pivot = Child(root, "Pivot");
  plat::GameObject& model = Child(pivot, "Model");
  box->boxModel = &model;

  plat::GameObject& normal = Child(model, "Normal");
  auto* lid = normal.AddComponent<plat::Animator>();
  lid->SetController(LidController());
  box->animator = lid;
  plat::GameObject& body = Child(normal, "Body");
  // The type is part of the mesh name because each type has its own footprint and BlockMesh()
  // returns the first mesh made under a name.
  AddModel(body, BlockMesh("BoxBody" + std::to_string(type), {shape.width, kBoxHeight, shape.depth}, plat::Color::White()));
  box->colorParent = &body;
  box->colorControl = body.AddComponent<ColorControl>();

  // The small gap above the lid keeps the logos from sharing a plane with the top of the body,
  // which would flicker.
  plat::GameObject& logoGroup = Child(normal, "Logos", {0, kBoxHeight + 0.01f, 0});
  auto logoMaterial = std::make_shared<plat::Material>("Logo");
  // The logos, color1 and color2 grow together, so one look number indexes all three. Every logo
  // starts switched off.
  for (int32_t look = 0; look < kLookCount; ++look) {
    plat::GameObject& logo = Child(logoGroup, "Logo" + std::to_string(look));
    AddModel(logo, BlockMesh("Logo" + std::to_string(look), {0.5f, 0.02f, 0.5f}, LookColor(look)), logoMaterial);
    logo.SetActive(false);
    box->logos.emplace_back(&logo);
    box->color1.push_back(LookColor(look));
    const plat::Color c = LookColor(look);
    // The second colour is the first at 60 percent: a channel of 0.90 becomes 0.54.
    box->color2.push_back({c.r * 0.6f, c.g * 0.6f, c.b * 0.6f, 1});
  }

  plat::GameObject& hidden = Child(model, "Hidden");
  hidden.AddComponent<plat::Animator>()->SetController(LidController());
  AddModel(hidden, BlockMesh("BoxHidden" + std::to_string(type), {shape.width, kBoxHeight, shape.depth},
                             {0.35f, 0.35f, 0.38f, 1}));
  hidden.SetActive(false);
  box->randomBox = hidden.GetComponent<plat::Animator>();

  // Places in rows of `columns`, front row first.
  const int rows = (places + columns - 1) / columns;
  // The row count rounds up, so 7 places in 3 columns would need 3 rows. PlaceColumns() returns at
  // least 1, which keeps the divisions valid for an unknown type.
  for (int32_t i = 0; i < places; ++i) {
    const int column = i % columns;
    const int row = i / columns;
    // Centre of the cell as a fraction of the width, measured from the middle: 3 columns give
    // about -0.33, 0 and 0.33. The depth works alike, 2 rows giving -0.25 and 0.25.
    const float x = (static_cast<float>(column) + 0.5f) / static_cast<float>(columns) - 0.5f;
    const float z = rows == 1 ? 0.0f : (static_cast<float>(row) + 0.5f) / static_cast<float>(rows) - 0.5f;
    plat::GameObject& place = Child(pivot, "Slot" + std::to_string(i), {x * shape.width, kBoxHeight * 0.5f, z * shape.depth});
    box->slots.emplace_back(&place);
  }

  for (const plat::Vec3& origin : CoverRayOrigins(type)) box->rays.emplace_back(&Child(root, "Ray", origin));

  auto* startJump = root.AddComponent<plat::FeedbackPlayer>();
  AddSoundStep(*startJump, kBoxJumpClip);
  box->startJumpPlayer = startJump;
  // These two players get no steps here; only the jump has a sound.
  box->startFlyPlayer = root.AddComponent<plat::FeedbackPlayer>();
  box->boosterPlayer = root.AddComponent<plat::FeedbackPlayer>();
}

void BuildCup(plat::GameObject& root) {
  auto* cup = root.AddComponent<CoffeeItem>();
  plat::GameObject& model = Child(root, "Model");
  model.AddComponent<plat::MeshFilter>();
  model.AddComponent<plat::MeshRenderer>();
  cup->meshFilters.emplace_back(model.GetComponent<plat::MeshFilter>());
  // The filter above starts without a mesh. The list is filled in look order, so a look number is
  // also its index here.
  for (int32_t look = 0; look < kLookCount; ++look)
    cup->meshCollection.push_back(BlockMesh("Cup" + std::to_string(look), {0.35f, 0.5f, 0.35f}, LookColor(look)));
  auto* jump = root.AddComponent<plat::FeedbackPlayer>();
  AddSoundStep(*jump, kCupLandClip, kCupLandingDelay);
  cup->jumpPlayer = jump;
}

void BuildMap(plat::GameObject& root) {
  plat::GameObject& conveyor = Child(root, "Conveyor", {0, 0, -5.5f});
  auto* path = conveyor.AddComponent<plat::SplineComponent>();
  // The path is centred on the conveyor, running from x -2.1 to 2.1 for a length of 4.2. The label
  // further down uses the same half length to stand 0.8 beyond its end.
  path->SetPoints({{-kConveyorLength * 0.5f, 0, 0}, {kConveyorLength * 0.5f, 0, 0}});

  plat::GameObject& belt = Child(conveyor, "Belt");
  belt.AddComponent<plat::MeshFilter>();
  belt.AddComponent<plat::MeshRenderer>()->SetSharedMaterial(std::make_shared<plat::Material>("Belt"));
  auto* mesh = belt.AddComponent<plat::SplineMesh>();
  mesh->width = 0.8f;
  mesh->SetSpline(path);
  // Comes last because the mesh is made from the width and spline set just before.
  mesh->Rebuild();

  plat::GameObject& label = Child(root, "CupsLeft", {kConveyorLength * 0.5f + 0.8f, 0, -5.5f});
  label.AddComponent<plat::Text>();
}

}  // namespace

// A known name returns the stored mesh and ignores size and colour, so callers must put whatever
// varies into the name.
plat::MeshRef BlockMesh(std::string name, plat::Vec3 size, plat::Color color) {
  if (plat::MeshRef found = plat::MeshLibrary::Find(name)) return found;
  auto mesh = std::make_shared<plat::Mesh>(std::move(name));
  const float x = size.x * 0.5f, y = size.y, z = size.z * 0.5f;
  // Corners 0 to 3 form the base at height 0 and 4 to 7 the top in the same order, so corner i + 4
  // lies above corner i.
  mesh->SetVertices({{-x, 0, -z}, {x, 0, -z}, {x, 0, z}, {-x, 0, z}, {-x, y, -z}, {x, y, -z}, {x, y, z}, {-x, y, z}});
  mesh->SetColors(std::vector<plat::Color>(8, color));
  // Two triangles per face: bottom, top, then the four sides. All wind the same way seen from
  // outside; turning one round would make it face inward.
  mesh->SetTriangles({0, 2, 1, 0, 3, 2, 4, 5, 6, 4, 6, 7, 0, 1, 5, 0, 5, 4, 1, 2, 6, 1, 6, 5, 2, 3, 7, 2, 7, 6, 3, 0, 4, 3, 4, 7});
  mesh->RecalculateNormals();
  return plat::MeshLibrary::Register(mesh);
}

void RegisterPieceTemplates() {
  plat::LayerMask::RegisterLayer(kBoxLayer, kBoxLayerName);
  plat::LayerMask::RegisterLayer(kBarSlotLayer, kBarSlotLayerName);
  // The type is captured by value because the stored builder outlives the loop. Index 1 registers
  // "Box6", which builds a box of type 1.
  for (int32_t type = 0; type < static_cast<int32_t>(std::size(kBoxTemplateNames)); ++type)
    plat::TemplateLibrary::Register(std::string(kBoxTemplateNames[type]),
                                    [type](plat::GameObject& root) { BuildBox(root, type); });
  plat::TemplateLibrary::Register(std::string(kCupTemplate), BuildCup);
  plat::TemplateLibrary::Register(std::string(kMapTemplate), BuildMap);
}

}  // namespace Qorv::Tazzle
