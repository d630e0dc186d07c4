/*
 * Builds the tray puzzle's level scene in code when the scene manager loads it.
 * RegisterSampleScene stores a callback, and the callback runs BuildSampleScene, which registers
 * the templates, settles the level number and then creates the board controller. The smaller
 * builders hang objects under the board's root or beside it and write references to them into the
 * board's public fields, so the board is the meeting point of the whole scene. Order matters:
 * templates come before the lookups by name, and the HUD before the top bar and booster bar that
 * use it.
 */
#include "sibling_game/scene/sample_scene.h"

#include <string>

#include "framework/scene_helpers/grid_layout.h"
#include "platform/assets/asset_database.h"
#include "platform/camera/camera.h"
#include "platform/fx/feedback_player.h"
#include <cmath>

#include "platform/physics/box_collider.h"
#include "platform/pool/object_pool.h"
#include "platform/render/mesh_filter.h"
#include "platform/render/renderer.h"
#include "platform/scene/game_object.h"
#include "platform/scene/scene_manager.h"
#include "platform/scene/transform.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"
#include "platform/world/world.h"
#include "services/analytics/tray_event_tracker.h"
#include "sibling_game/board/level_manager.h"
#include "sibling_game/elements/tray_behavior.h"
#include "sibling_game/save/table_save.h"
#include "sibling_game/scene/rocket_rig.h"
#include "sibling_game/scene/top_bar.h"
#include "sibling_game/scene/tray_meshes.h"
#include "sibling_game/scene/tray_templates.h"
#include "sibling_game/ui/booster_bar_layout.h"
#include "sibling_game/ui/first_tutorial.h"
#include "sibling_game/ui/hud_layout.h"
#include "sibling_game/ui/hud_manager.h"
#include "sibling_game/ui/item_require.h"

namespace Qorv::Loftra {
namespace {

// The board's centre sits a little far of the origin, the trays below it.
constexpr plat::Vec3 kBoardCentre{0, 0, 1.6f};
constexpr float kTrayZ = -4.9f;
// Measured centre to centre, so trays 1.5 wide leave a gap of 1.25 between neighbours.
constexpr float kTraySpacing = 2.75f;
constexpr float kTrayWidth = 1.5f;
constexpr float kTrayDepth = 2.6f;
constexpr plat::Vec3 kCameraLookAt{0, 0, -0.6f};
constexpr float kCameraPitch = 62;  // degrees below the horizon
// At a distance of 100 an angle of 9.5 degrees spans about 16.6 units (2 * 100 * tan 4.75°), so
// moving the camera means choosing this again.
constexpr float kCameraFieldOfView = 9.5f;

void BuildCamera(plat::World& world) {
  plat::GameObject* object = world.CreateGameObject("Main Camera");
  object->SetTag(plat::Camera::kMainCameraTag);
  auto* camera = object->AddComponent<plat::Camera>();
  camera->SetFieldOfView(kCameraFieldOfView);
  camera->SetNearClipPlane(20);  // the board lies 90 to 110 units away
  camera->SetFarClipPlane(200);
  const float pitch = kCameraPitch * plat::kDeg2Rad;
  // The sine and cosine form a unit vector, so the camera sits exactly kCameraDistance from the
  // look-at point whatever the pitch. At 62 degrees that is about 88.3 up and 46.9 towards the
  // trays, near (0, 88.3, -47.5).
  object->transform().SetPosition(kCameraLookAt +
                                  plat::Vec3{0, std::sin(pitch), -std::cos(pitch)} * kCameraDistance);
  // The direction depends on where the camera stands, so this follows SetPosition.
  object->transform().LookAt(kCameraLookAt);
}

// The position is local to the parent; callers pass a null parent for objects that stand on their
// own.
plat::GameObject& Object(plat::World& world, std::string name, plat::Transform* parent, plat::Vec3 at = {}) {
  plat::GameObject* object = world.CreateGameObject(std::move(name), parent);
  object->transform().SetLocalPosition(at);
  return *object;
}

// Starts with one row; a caller that needs more sets the row count afterwards, as BuildTrays does.
void AddLayout(plat::GameObject& object, int32_t col, float pitchX, float pitchZ) {
  auto* layout = object.AddComponent<GridLayout>();
  layout->col = col;
  layout->row = 1;
  layout->gridSizeX = pitchX;
  layout->gridSizeZ = pitchZ;
}

// Slots and trays hang under two containers at the same place and use the same x, so slot i lies
// exactly under tray i. The board's barSlots list is appended to while its tray array is written
// by index, so the loop has to run upwards for the two to agree.
void BuildTrays(plat::World& world, LevelManager& board, plat::Transform& parent) {
  plat::GameObject& slots = Object(world, "BarSlots", &parent, {0, 0, kTrayZ});
  plat::GameObject& trays = Object(world, "Trays", &parent, {0, 0, kTrayZ});
  for (int i = 0; i < LevelManager::kTrayCount; ++i) {
    // Subtracting 1 centres a row of three: indices 0, 1 and 2 give x = -2.75, 0 and 2.75. Another
    // tray count needs another offset.
    const float x = (static_cast<float>(i) - 1) * kTraySpacing;
    board.barSlots.emplace_back(&Object(world, "BarSlot_" + std::to_string(i + 1), &slots.transform(), {x, 0, 0}));
    plat::GameObject& object = Object(world, "Tray_" + std::to_string(i + 1), &trays.transform(), {x, 0, 0});
    object.SetLayer(kTrayLayer);
    object.AddComponent<plat::BoxCollider>()->SetSize({kTrayWidth, 0.4f, kTrayDepth});
    object.AddComponent<plat::MeshFilter>()->SetSharedMesh(
        TrayBlockMesh("TrayTrayBase", {kTrayWidth, 0.08f, kTrayDepth}, {0.55f, 0.40f, 0.30f, 1}));
    object.AddComponent<plat::MeshRenderer>();
    auto* tray = object.AddComponent<TrayBehavior>();
    plat::GameObject& attachment = Object(world, "Attachment", &object.transform(), {0, 0.1f, 0});
    // One column: a single pack sits in the middle, two lie one behind the
    // other a cell apart, as the two cells in one column they drop on.
    AddLayout(attachment, 1, 0, kCellPitch);
    // Replaces the single row AddLayout has just set; the x pitch can be 0 because one column has
    // no step sideways.
    attachment.GetComponent<GridLayout>()->row = 2;
    tray->attachment = &attachment;
    tray->onStartDragPlayer = object.AddComponent<plat::FeedbackPlayer>();
    tray->onDropPlayer = object.AddComponent<plat::FeedbackPlayer>();
    tray->offsetDrag = {0, 0.5f, 1.5f};
    board.tray[static_cast<size_t>(i)] = tray;
  }
}

// The two planes split the work: the board plane is drawn and has no collider, the drop plane has
// a collider and is not drawn.
void BuildPlanes(plat::World& world, LevelManager& board, plat::Transform& parent) {
  plat::GameObject& boardPlane = Object(world, "BoardPlane", &parent, {0, -0.25f, -1.2f});
  boardPlane.AddComponent<plat::MeshFilter>()->SetSharedMesh(
      TrayBlockMesh("TrayBoardPlane", {30, 0.05f, 40}, plat::Color::White()));
  board.planeRender = boardPlane.AddComponent<plat::MeshRenderer>();

  plat::GameObject& drop = Object(world, "DropPlane", &parent, {0, 0.6f, 0});
  drop.SetLayer(kPlaneLayer);
  drop.AddComponent<plat::BoxCollider>()->SetSize({30, 0.01f, 40});
  // Starts switched off; the board gets the reference below and can reach it while it is inactive.
  drop.SetActive(false);
  board.plane = &drop;
}

template <typename T>
T* Widget(plat::World& world, std::string name, plat::Transform& parent) {
  plat::GameObject& object = Object(world, std::move(name), &parent);
  object.SetLayer(kUiLayer);
  return object.AddComponent<T>();
}

// Puts the board's score object, where the score trails land, in front of
// the HUD's score label once the canvas fits the screen.
class ScoreTargetPlacer final : public plat::Component {
 public:
  plat::Ref<plat::Text> scoreText;
  plat::Ref<plat::GameObject> scoreTarget;

 protected:
  // Needs the label's final corners, so it works in Start and not while the scene is being built.
  // If either reference is gone, the target stays where it was.
  void Start() override {
    plat::GameObject* target = scoreTarget.Get();
    plat::Text* label = scoreText.Get();
    if (!target || !label) return;
    const auto corners = plat::RectTransform::Of(*label).GetWorldCorners();
    // Corners 0 and 2 are opposite, so their mean is the centre: (100, 40) and (300, 80) give
    // (200, 60).
    const plat::Vec3 centre = (corners[0] + corners[2]) * 0.5f;
    const plat::Camera* camera = plat::Camera::main();
    // The third coordinate is the depth in front of the camera. Without a main camera the screen
    // centre itself is used as the position.
    target->transform().SetPosition(
        camera ? camera->ScreenToWorldPoint({centre.x, centre.y, ItemRequire::kTargetDepth}) : centre);
  }
};

// The top bar lays its widgets out itself once the canvas fits the screen.
void BuildTopBar(plat::World& world, LevelManager& board, const HUDManager& hud, int32_t money) {
  plat::GameObject& canvas = Object(world, "TopBar", nullptr);
  canvas.SetLayer(kUiLayer);
  // Under the HUD's canvas, so the result panels' dim covers the counter.
  canvas.AddComponent<plat::Canvas>()->SetSortingOrder(-1);
  auto* bar = canvas.AddComponent<TrayTopBar>();
  auto* icon = Widget<plat::Image>(world, "CoinIcon", canvas.transform());
  icon->SetColor({0.98f, 0.78f, 0.18f, 1});
  bar->icon = &plat::RectTransform::Of(*icon);
  auto* coinText = Widget<plat::Text>(world, "CoinCount", canvas.transform());
  coinText->SetFontSize(34);
  bar->coinText = coinText;
  // Comes after coinText is set, because Show does nothing without a label.
  bar->Show(money);

  auto* placer = canvas.AddComponent<ScoreTargetPlacer>();
  // The placer's Start reads both references, so they are filled in here.
  placer->scoreText = hud.scorePercent;
  plat::GameObject& scoreTarget = Object(world, "ScoreTarget", nullptr);
  placer->scoreTarget = &scoreTarget;
  board.scoreObject = &scoreTarget;
}

// The player record may be null, so both uses below test it first and fall back to level 1 and to
// 0 money.
void BuildSampleScene(plat::World& world) {
  const auto record = PlayerDataVariable::Instance();
  // Has to run before the Find calls below, which look the templates up by name.
  RegisterTrayTemplates();
  auto level = plat::AssetDatabase::GetOrCreate<plat::IntVariable>(kTrayCurrentLevelAsset);
  // A variable at 3 stays 3; at 0 with a record at level 7 it becomes 7; at 0 with no record, or a
  // record at 0, it becomes 1.
  if (level->Value() < 1) level->SetRawValue(record && record->Value().currentLevel > 0 ? record->Value().currentLevel : 1);
  BuildCamera(world);
  plat::ObjectPool::Get("Main");

  plat::GameObject& root = Object(world, "LevelManager", nullptr);
  auto* board = root.AddComponent<LevelManager>();
  board->currentLevel = level;
  board->CurrentStageIndex = plat::AssetDatabase::GetOrCreate<plat::IntVariable>(kTrayStageIndexAsset);
  board->playerDataVariable = record;
  board->gridTemplate = plat::TemplateLibrary::Find(kCellTemplate);
  board->tablePart = plat::TemplateLibrary::Find(kTablePartTemplate);
  board->packTemplate = plat::TemplateLibrary::Find(kPackTemplate);
  board->strikeTextTemplate = plat::TemplateLibrary::Find(kStrikeTextTemplate);
  board->comboTextTemplate = plat::TemplateLibrary::Find(kComboTextTemplate);
  board->trailScore = plat::TemplateLibrary::Find(kTrailScoreTemplate);
  board->boxClose = plat::TemplateLibrary::Find(kBoxCloseTemplate);
  board->coinTemplate = plat::TemplateLibrary::Find(kCoinTemplate);
  board->coinFloating = plat::TemplateLibrary::Find(kCoinFloatingTemplate);

  plat::GameObject& table = Object(world, "TableParts", &root.transform(), kBoardCentre);
  AddLayout(table, 1, kCellPitch, kCellPitch);
  board->tablePartParent = &table;
  // Same x and z as the table, so cells lie over their table pieces. The 0.02 lifts them off the
  // table plane, whose top the template puts at local y 0.
  plat::GameObject& grid = Object(world, "Grid", &root.transform(), kBoardCentre + plat::Vec3{0, 0.02f, 0});
  AddLayout(grid, 1, kCellPitch, kCellPitch);
  board->parentGrid = &grid;
  BuildTrays(world, *board, root.transform());
  BuildPlanes(world, *board, root.transform());
  // Built before the top bar, which takes the HUD's score label, and before the booster bar, which
  // attaches to the HUD's object.
  HUDManager& hud = BuildHud(world);
  BuildTopBar(world, *board, hud, record ? record->Value().money : 0);
  BuildRocketRig(world, *board);
  BuildBoosterBar(hud.gameObject());
  BuildFirstTutorial(world);
}

}  // namespace

void RegisterSampleScene(plat::World& world) {
  // Nothing is built here; the callback uses the world handed to it at load and captures nothing.
  world.scenes().Register(kSampleScene, [](plat::World& w, plat::Scene&) { BuildSampleScene(w); });
}

}  // namespace Qorv::Loftra
