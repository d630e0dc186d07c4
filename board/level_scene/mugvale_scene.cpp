/*
 * Builds the level scene in code and registers it, so that each load builds it anew.
 * BuildLevelScene registers the templates, creates the camera and the LevelManager object, and
 * then hangs the layer, conveyor spawner, bar, tutorial hand and layouts below that object,
 * storing each in a field of the LevelManager as it goes. The LevelManager is thus the one place
 * where the parts meet. The added objects come last, since their paths are resolved against the
 * finished camera and level trees.
 */
#include "board/level_scene/mugvale_scene.h"

#include <string>
#include <utility>

#include "board/level_data/game_config.h"
#include "board/level_data/level_difficulty_config.h"
#include "board/level_manager.h"
#include "board/level_scene/baking_tool.h"
#include "board/level_scene/layout_objects.h"
#include "board/level_scene/board_sounds.h"
#include "board/level_scene/board_templates.h"
#include "board/obstacles/obstacle_templates.h"
#include "board/elements/slot_bar.h"
#include "board/elements/slot_conveyor.h"
#include "platform/assets/asset_database.h"
#include "platform/camera/camera.h"
#include "platform/fx/feedback_player.h"
#include "platform/physics/box_collider.h"
#include "platform/render/mesh_filter.h"
#include "platform/render/renderer.h"
#include "platform/scene/scene_graph.h"
#include "platform/scene/scene_manager.h"
#include "platform/spline/spline_component.h"
#include "platform/world/world.h"

namespace Qorv::Tazzle {
namespace {

// Portrait phone view, looking down at the board from in front of it. The
// narrow field of view is the one the shell's camera fit holds on the
// 540x960 screen (960 x 6.3 / 540), so a fit that widens the view on a
// taller screen keeps the board's horizontal extent; the camera stands 140
// units back, where the board fills the width and its farthest box lies
// within the tap ray's 150 units.
constexpr float kCameraFieldOfView = 11.2f;
// The height is twice the setback, so the distance to the origin is 62.61 x sqrt(5), about 140,
// and the view tilts down by about 63 degrees. Changing one component alone alters both the
// distance and the tilt.
constexpr plat::Vec3 kCameraPosition{0, 125.22f, -62.61f};
constexpr plat::Vec3 kBoundsCenter{0, 0, 1};
constexpr plat::Vec3 kBoundsSize{12, 4, 10};
// The board's bounds reach from z = 1 - 5 = -4 to 6. A slot 1.6 deep around -7.4 ends at -6.6, so
// the bar stays outside them.
constexpr float kBarZ = -7.4f;
constexpr float kBarSpacing = 1.6f;

// Has to run before BuildLevelScene looks templates up by name, as it does for the tunnels and the
// conveyor slot.
void RegisterSceneTemplates() {
  RegisterPieceTemplates();
  RegisterObstacleTemplates();
  plat::TemplateLibrary::Register(kConveyorSlotTemplate,
                                  [](plat::GameObject& root) { root.AddComponent<SlotConveyor>(); });
}

plat::GameObject& BuildCamera(plat::World& world) {
  plat::GameObject* object = world.CreateGameObject(kLevelCameraObject);
  object->SetTag(plat::Camera::kMainCameraTag);
  auto* camera = object->AddComponent<plat::Camera>();
  camera->SetFieldOfView(kCameraFieldOfView);
  object->transform().SetPosition(kCameraPosition);
  object->transform().LookAt(plat::Vec3::Zero());
  return *object;
}

// The bar below the board: each slot with its exit path up and off to the side.
void BuildBar(plat::World& world, plat::Transform& parent, LevelManager& board) {
  plat::GameObject* bar = world.CreateGameObject("Bar", &parent);
  for (int i = 0; i < kBarSlotCount; ++i) {
    // Centres the row on x = 0: with 7 slots 1.6 apart, slot 0 lies at (0 - 3) x 1.6 = -4.8, slot
    // 3 at 0 and slot 6 at 4.8.
    const float x = (static_cast<float>(i) - (kBarSlotCount - 1) * 0.5f) * kBarSpacing;
    plat::GameObject* object = world.CreateGameObject("SlotBar" + std::to_string(i), &bar->transform());
    object->SetLayer(kBarSlotLayer);
    object->transform().SetLocalPosition({x, 0, kBarZ});
    // The collider is 1.44 wide at a spacing of 1.6, which leaves a gap of 0.16 between
    // neighbours, so a tap hits one slot at most.
    object->AddComponent<plat::BoxCollider>()->SetSize({kBarSpacing * 0.9f, 0.4f, 1.6f});

    plat::GameObject* exit = world.CreateGameObject("ExitPath", &object->transform());
    auto* path = exit->AddComponent<plat::SplineComponent>();
    // The points are relative to the slot. Slots left of the centre leave towards -x, the others
    // towards +x; the middle slot, at x = 0, counts with the latter.
    path->SetPoints({{0, 1, 0}, {0, 3, 2}, {x < 0 ? -8.0f : 8.0f, 6, 6}});

    object->AddComponent<plat::MeshFilter>()->SetSharedMesh(
        BlockMesh("BarSlot", {kBarSpacing * 0.9f, 0.1f, 1.6f}, {0.85f, 0.78f, 0.68f, 1}));
    object->AddComponent<plat::MeshRenderer>();

    plat::GameObject* cover = world.CreateGameObject("AdsLayer", &object->transform());
    cover->AddComponent<plat::MeshFilter>()->SetSharedMesh(
        BlockMesh("BarSlotLock", {kBarSpacing * 0.8f, 0.3f, 1.4f}, {0.35f, 0.35f, 0.4f, 1}));
    cover->AddComponent<plat::MeshRenderer>();
    auto* slot = object->AddComponent<SlotBar>();
    auto* drop = object->AddComponent<plat::FeedbackPlayer>();
    AddSoundStep(*drop, kBoxLandClip);
    slot->dropPlayer = drop;
    auto* collect = object->AddComponent<plat::FeedbackPlayer>();
    AddSoundStep(*collect, kBoxFullClip);
    slot->collectPlayer = collect;
    slot->adsLayer = cover;
    slot->spline = path;
    // With 7 slots and 2 locked, indexes 5 and 6 start locked.
    slot->IsLock = i >= kBarSlotCount - kLockedBarSlots;
    slot->maskBar = plat::LayerMask::OfLayer(kBarSlotLayer);
    // Slots are appended in rising x, so an index in posSlot matches the number in the slot's
    // object name.
    board.posSlot.emplace_back(slot);
  }
}

}  // namespace

void BuildLevelScene(plat::World& world, const LevelDataSet& data, const LevelSceneObjects& added) {
  RegisterSceneTemplates();
  plat::GameObject& camera = BuildCamera(world);

  plat::GameObject* level = world.CreateGameObject("LevelManager");
  auto* board = level->AddComponent<LevelManager>();
  board->bounds = plat::Bounds(kBoundsCenter, kBoundsSize);
  board->currentLevel = plat::AssetDatabase::GetOrCreate<plat::IntVariable>(kCurrentLevelAsset);
  board->currentCombo = plat::AssetDatabase::GetOrCreate<plat::IntVariable>(kCurrentComboAsset);
  board->configData = GameConfig::Instance();
  board->currentLevelConfig = Runtime::Config::LevelDifficultyConfig::Instance();
  board->tunnelTemplate = plat::TemplateLibrary::Find(kTunnelTemplate);
  board->chainTunnelTemplate = plat::TemplateLibrary::Find(kChainTunnelTemplate);
  // Taps reach boxes and obstacles; the locked bar slots watch their own taps.
  board->maskBox = ~plat::LayerMask::OfLayer(kBarSlotLayer) & plat::LayerMask::DefaultRaycastLayers();

  plat::GameObject* layer = world.CreateGameObject("LevelLayer", &level->transform());
  board->levelLayer = layer;

  plat::GameObject* spawnerObject = world.CreateGameObject("ConveyorSlots", &level->transform());
  auto* spawner = spawnerObject->AddComponent<plat::SplineSpawner>();
  spawner->objectTemplate = plat::TemplateLibrary::Find(kConveyorSlotTemplate);
  board->splinePath = spawner;

  BuildBar(world, level->transform(), *board);

  plat::GameObject* hand = world.CreateGameObject(kTutorialHandObject, &level->transform());
  hand->SetActive(false);
  board->tutHand = hand;

  plat::GameObject* layouts = world.CreateGameObject("Layouts", &level->transform());
  // BuildLayoutObjects creates its objects in World::Current(), not in the `world` passed here, so
  // `world` has to be the current one during this call. The trees under "Layouts" stay inactive.
  board->oldVisualLevel = BuildLayoutObjects(data.layouts.oldVisualLevel, &layouts->transform());
  board->newVisualLevel = BuildLayoutObjects(data.layouts.newVisualLevel, &layouts->transform());
  // Only these two objects count as roots for equip paths, so a path starts with "Main Camera" or
  // "LevelManager"; anything deeper, such as the tutorial hand, is reached through its parent.
  added.Build(world, {&camera, level});
}

void RegisterMugvaleScene(plat::World& world, std::shared_ptr<const LevelDataSet> data, LevelSceneObjects added) {
  // The closure shares ownership of `data` and owns `added`, so both live as long as the
  // registration does and serve every load. Building only reads them.
  world.scenes().Register(kMugvaleScene, [data, added = std::move(added)](plat::World& w, plat::Scene&) {
    // Without level data the scene loads with none of these objects.
    if (data) BuildLevelScene(w, *data, added);
  });
}

}  // namespace Qorv::Tazzle
