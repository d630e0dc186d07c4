/*
 * Builds the decor room in code and wires it to the home page. The scene gets the main camera, the
 * room with one slot and one close camera per category, and an overview camera on a turning pivot;
 * the page gets the edit button, the hints and the sliding item list. The two halves meet in
 * shared assets: the edit mode variable goes to the slots, the camera controller and the panel,
 * and the stop event links the list's X button to the panel. The catalogue has to exist before the
 * slots, since each piece is made from one of its items.
 */
#include "sibling_game/decor/decor_room_layout.h"

#include <cmath>
#include <string>

#include "framework/ui/tween_rect_transform.h"
#include "framework/ui/ui_build.h"
#include "framework/ui/ui_grid.h"
#include "framework/ui/velto_group_tab_ngui.h"
#include "meta/player_record/player_data_variable.h"
#include "platform/assets/asset_database.h"
#include "platform/camera/camera.h"
#include "platform/camera/virtual_camera.h"
#include "platform/localization/localization.h"
#include "platform/physics/box_collider.h"
#include "platform/render/mesh_filter.h"
#include "platform/render/renderer.h"
#include "platform/scene/game_object.h"
#include "platform/scene/scene_manager.h"
#include "platform/scene/template.h"
#include "platform/scene/transform.h"
#include "platform/ui/button.h"
#include "platform/tween/tween_player.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"
#include "platform/ui/toast.h"
#include "platform/ui/toggle.h"
#include "platform/world/world.h"
#include "sibling_game/decor/camera_controller.h"
#include "sibling_game/decor/panel_select_decor_item.h"
#include "sibling_game/decor/room_decor.h"
#include "sibling_game/manager/game_manager.h"
#include "sibling_game/scene/sample_scene.h"
#include "sibling_game/scene/tray_meshes.h"
#include "sibling_game/scene/tray_templates.h"
#include "sibling_game/ui/idle_motion.h"
#include "sibling_game/ui/tutorial_object.h"

namespace Qorv::Tazzle {
namespace {

using Loftra::CategoryDecorate;
namespace UI = VeltoEngine::UI;

constexpr plat::Vec2 kListSize{660, 300};
constexpr plat::Vec2 kListShown{0, -220};
constexpr plat::Vec2 kListHidden{0, -620};
constexpr float kListSlideSeconds = 0.25f;
constexpr int32_t kDecorEditTutorial = 1;
// A category's five items fit the list's width side by side.
constexpr int32_t kCellsPerRow = 5;
// A cell 200 wide shrinks to 120 and fits the step of 125; five steps take 625 of the list's 660.
constexpr float kCellScale = 0.6f;
constexpr float kCellStep = 125;

struct SlotLayout {
  plat::Vec3 at;
  plat::Vec3 size;  // of the category's first item; later items grow a little
  plat::Color tint;
};

// Positions are relative to the room; BuildSlot uses them for the slots and BuildDecorRoom for the
// close cameras. A value outside the enum gets a default layout.
SlotLayout LayoutOf(CategoryDecorate category) {
  switch (category) {
    case CategoryDecorate::Window: return {{0, 1.6f, -2.9f}, {1.4f, 1.1f, 0.1f}, {0.65f, 0.85f, 0.95f, 1}};
    case CategoryDecorate::Chair: return {{1.2f, 0, 0.6f}, {0.5f, 0.9f, 0.5f}, {0.75f, 0.45f, 0.25f, 1}};
    case CategoryDecorate::Table: return {{0, 0, 0.2f}, {1.4f, 0.75f, 0.9f}, {0.6f, 0.4f, 0.25f, 1}};
    case CategoryDecorate::Counter: return {{-2.2f, 0, -1.8f}, {1.6f, 1.0f, 0.6f}, {0.8f, 0.8f, 0.75f, 1}};
    case CategoryDecorate::Cabinet: return {{2.3f, 0, -2.3f}, {0.9f, 1.8f, 0.5f}, {0.5f, 0.3f, 0.2f, 1}};
  }
  return {};
}

plat::GameObject& Block(plat::World& world, const std::string& name, plat::Transform* parent, plat::Vec3 at,
                        plat::Vec3 size, plat::Color color) {
  plat::GameObject* object = world.CreateGameObject(name, parent);
  object->transform().SetLocalPosition(at);
  object->AddComponent<plat::MeshFilter>()->SetSharedMesh(Loftra::TrayBlockMesh("Decor" + name, size, color));
  object->AddComponent<plat::MeshRenderer>();
  return *object;
}

// Position and aim are set in world space whatever the parent, and the position comes first
// because LookAt turns the camera from where it stands.
plat::VirtualCamera& Rig(plat::World& world, const std::string& name, plat::Transform* parent, plat::Vec3 at,
                         plat::Vec3 lookAt, int32_t priority) {
  plat::GameObject* object = world.CreateGameObject(name, parent);
  object->transform().SetPosition(at);
  object->transform().LookAt(lookAt);
  auto* camera = object->AddComponent<plat::VirtualCamera>();
  camera->priority = priority;
  camera->fieldOfView = 45;
  return *camera;
}

// Pieces are added in the order of ItemsOf, the same order ItemDecorBehavior::IndexOf counts in,
// so an index there names the right child here. Reordering or skipping an item would show the
// wrong piece.
ItemDecorBehavior& BuildSlot(plat::World& world, plat::Transform& room, const DecorItemContainer& catalogue,
                             CategoryDecorate category, const std::shared_ptr<plat::BoolVariable>& editMode) {
  const std::string name(Loftra::CategoryDecorateName(category));
  const SlotLayout layout = LayoutOf(category);
  plat::GameObject* object = world.CreateGameObject("Slot" + name, &room);
  object->transform().SetLocalPosition(layout.at);
  // The collider is 0.2 larger than the first item on each axis, which gives the 0.1 deep window a
  // depth of 0.3 for a tap.
  object->AddComponent<plat::BoxCollider>()->SetSize(layout.size + plat::Vec3{0.2f, 0.2f, 0.2f});
  auto* slot = object->AddComponent<ItemDecorBehavior>();
  slot->category = category;
  slot->editMode = editMode;
  const auto items = catalogue.ItemsOf(category);
  for (size_t i = 0; i < items.size(); ++i) {
    // Width and height grow by 12% per item and depth does not: the third item is 1.24 times as
    // wide and high as the first.
    const float grow = 1 + 0.12f * static_cast<float>(i);
    // The shade runs 1, 0.88, 0.76, 0.64 and then repeats, so it cannot fall to 0 in a long list.
    // Red is multiplied by it, while the blue factor rises from 0.5 to 0.68.
    const float shade = 1 - 0.12f * static_cast<float>(i % 4);
    plat::GameObject& child = Block(world, items[i]->id, &object->transform(), {},
                                    {layout.size.x * grow, layout.size.y * grow, layout.size.z},
                                    {layout.tint.r * shade, layout.tint.g, layout.tint.b * (2 - shade) / 2, 1});
    child.SetActive(i == 0);
    slot->config.emplace_back(&child);
  }
  return *slot;
}

// Builds one list cell: it makes the widgets and hands them to ItemDecorUI, with the labels still
// empty. The two button actions capture the cell by raw pointer, so the buttons must not outlive
// it; they are built under the cell's own object.
void BuildCell(plat::GameObject& root) {
  root.AddComponent<plat::RectTransform>()->SetSizeDelta({200, 240});
  root.transform().SetLocalScale({kCellScale, kCellScale, 1});
  auto* cell = root.AddComponent<ItemDecorUI>();
  cell->icon = &UI::AddImage(root, "Icon", {0, 40}, {140, 140}, plat::Color::White());
  cell->price = &UI::AddLabel(root, "Price", {0, -70}, {180, 36}, "", 28);
  cell->levelUnlock = &UI::AddLabel(root, "Level", {0, -105}, {180, 30}, "", 22);
  cell->lockObject = &UI::AddImage(root, "Lock", {0, 40}, {140, 140}, {0, 0, 0, 0.5f}).gameObject();
  cell->selectObject = &UI::AddImage(root, "Placed", {70, 100}, {40, 40}, {0.3f, 0.85f, 0.35f, 1}).gameObject();
  cell->btnSelect = &UI::AddButton(root, "DecorItem", {0, 40}, {150, 150}, "", [cell] { cell->Select(); });
  cell->btnSelect->GetComponent<plat::Image>()->SetColor(plat::Color::Clear());  // the icon shows through
  cell->btnBuy = &UI::AddButton(root, "DecorBuy", {0, -70}, {180, 40}, "", [cell] { cell->Buy(); });
  cell->buyObject = &cell->btnBuy->gameObject();
  cell->toggleBuy = &UI::AddToggle(root, "Affordable", {-80, -70}, "");
  cell->currentLevel = plat::AssetDatabase::GetOrCreate<plat::IntVariable>(Loftra::kTrayCurrentLevelAsset);
  cell->notEnoughStarEvent.AddListener(*cell, [] {
    plat::Toast::Show(plat::Localization::GetString("Game", "DecorNotEnoughStars"));
  });
}

// The list slides up from below the page between two reference rectangles.
void SlideIn(plat::GameObject& ui, plat::GameObject& container, UI::UIElement& element) {
  plat::GameObject& hidden = UI::AddRect(ui, "DecorListHidden", kListHidden, kListSize);
  plat::GameObject& shown = UI::AddRect(ui, "DecorListShown", kListShown, kListSize);
  auto* player = container.AddComponent<plat::TweenPlayer>();
  player->SetEnabled(false);
  player->duration = kListSlideSeconds;
  auto* slide = container.AddComponent<UI::TweenRectTransform>();
  // Both ends are taken from rectangles, so the slide runs 400 units up, from y -620 to -220, in
  // 0.25 seconds. The two rectangles have to stay in place as long as the tween uses them.
  slide->from = hidden.GetComponent<plat::RectTransform>();
  slide->to = shown.GetComponent<plat::RectTransform>();
  slide->target = container.GetComponent<plat::RectTransform>();
  slide->ease = plat::Ease::OutQuad;
  player->AddAnimation(*slide);
  element.SetLocalTweenShow(player);
}

}  // namespace

void BuildDecorRoom(plat::GameObject& page, VeltoGroupTabNGUI& tabs) {
  plat::World& world = page.world();
  auto catalogue = DecorItemContainer::Instance();
  // Without an installed catalogue the room still gets one free item per category. It is installed
  // and not just kept here, because the slots look their items up through Instance.
  if (!catalogue) catalogue = InstallDecorCatalogue(BuiltinDecorCatalogue());
  const auto editMode = plat::AssetDatabase::GetOrCreate<plat::BoolVariable>(kDecorEditModeAsset);
  const auto stopSelect = plat::AssetDatabase::GetOrCreate<plat::GameEvent>(kDecorStopSelectAsset);

  plat::GameObject* cameraObject = world.CreateGameObject("Main Camera");
  cameraObject->SetTag(plat::Camera::kMainCameraTag);
  cameraObject->AddComponent<plat::Camera>()->SetFieldOfView(45);

  plat::GameObject* roomObject = world.CreateGameObject("Room");
  Block(world, "Floor", &roomObject->transform(), {0, -0.05f, 0}, {7, 0.05f, 6.5f}, {0.85f, 0.75f, 0.6f, 1});
  Block(world, "WallBack", &roomObject->transform(), {0, 0, -3.2f}, {7, 3.2f, 0.1f}, {0.93f, 0.88f, 0.8f, 1});
  Block(world, "WallLeft", &roomObject->transform(), {-3.5f, 0, 0}, {0.1f, 3.2f, 6.5f}, {0.9f, 0.84f, 0.76f, 1});
  auto* room = roomObject->AddComponent<RoomDecor>();
  for (CategoryDecorate category : Loftra::kCategoryDecorates) {
    ItemDecorBehavior& slot = BuildSlot(world, roomObject->transform(), *catalogue, category, editMode);
    room->items.emplace_back(&slot);
    // The close camera stands 1.8 above and 3.2 in front of the slot and aims at half its height:
    // for the chair at (1.2, 0, 0.6) that is (1.2, 1.8, 3.8) looking at y 0.45. Rig takes these
    // room positions as world ones, which holds as long as the room stays at the origin.
    const SlotLayout layout = LayoutOf(category);
    plat::VirtualCamera& close =
        Rig(world, "Camera" + std::string(Loftra::CategoryDecorateName(category)), &roomObject->transform(),
            layout.at + plat::Vec3{0, 1.8f, 3.2f}, layout.at + plat::Vec3{0, layout.size.y / 2, 0}, 0);
    room->configCamera.push_back({category, &close});
  }
  // The window's idle sway, on the "Global" group's clock.
  if (ItemDecorBehavior* window = room->items.front().Get()) {
    // The window is taken to be the first slot, so this rests on kCategoryDecorates beginning with
    // Window.
    auto* sway = window->gameObject().AddComponent<Loftra::IdleMotion>();
    sway->kind = Loftra::IdleMotion::Kind::Sway;
    sway->amount = 3;
  }
  // The overview turns about the room's middle.
  plat::GameObject* pivot = world.CreateGameObject("CameraPivot", &roomObject->transform());
  // The pivot is turned before the overview camera is attached: Rig places that camera in world
  // space, so it stands straight in front of the room at the rest yaw, and a yaw of 57 swings it
  // 30 degrees round. Turning the pivot afterwards would carry the camera off that spot.
  pivot->transform().SetLocalEulerAngles({0, CameraController::kRestYaw, 0});
  room->mainCamera = &Rig(world, "CameraOverview", &pivot->transform(), {0, 4.5f, 7.5f}, {0, 0.6f, 0},
                          RoomDecor::kOverviewPriority);
  auto* controller = pivot->AddComponent<CameraController>();
  // The axis starts at the pivot's own yaw; otherwise a first drag would count from 0 and jerk the
  // view.
  controller->xAxis.value = CameraController::kRestYaw;
  controller->editMode = editMode;
  controller->tab = &tabs;

  // The list and its buttons lie on the home screen's decor page, so leaving
  // the tab disables the list and with it edit mode and the selection.
  plat::GameObject& ui = UI::AddStretchedRect(page, "DecorUi");
  // The button sets the shared variable and the slots redraw through their listeners. The lambda
  // holds its own shared pointer, so the variable stays alive after this function returns.
  plat::Button& edit = UI::AddButton(ui, "DecorEdit", {220, -380}, {200, 80}, "Edit", [editMode] {
    editMode->SetValue(true);
    Loftra::GameManager::NextTutorial(kDecorEditTutorial);
  });
  // The hint at the edit button, for the player who opened the decor tab.
  plat::GameObject& editHint = UI::AddRect(ui, "DecorEditHint", {220, -300}, {320, 60});
  UI::AddImage(editHint, "Back", {}, {320, 60}, {1, 0.95f, 0.55f, 0.95f});
  UI::AddLabel(editHint, "Text", {}, {320, 60}, "Tap Edit to decorate", 28);
  auto* editTutorial = ui.AddComponent<Loftra::TutorialObject>();
  // The edit button passes the same index to NextTutorial, which ties this hint to that press.
  editTutorial->indexTutorial = kDecorEditTutorial;
  editTutorial->objectTutorial = &editHint;
  // Top left: the settings gear holds the top right corner.
  UI::AddButton(ui, "DecorExitEdit", {-220, 380}, {200, 80}, "Done", [] {});
  plat::GameObject& hint = UI::AddRect(ui, "DecorHint", {0, 300}, {640, 70});
  UI::AddLabel(hint, "Text", {}, {640, 70}, "Tap a piece of furniture", 32);
  auto* hintElement = hint.AddComponent<UI::UIElement>();
  hint.SetActive(false);  // shown by edit mode

  plat::GameObject& container = UI::AddRect(ui, "DecorList", kListShown, kListSize);
  UI::AddImage(container, "Back", {}, kListSize, {1, 1, 1, 0.9f});
  auto* containerElement = container.AddComponent<UI::UIElement>();
  SlideIn(ui, container, *containerElement);
  UI::AddButton(container, "DecorStopSelect", {290, 120}, {70, 56}, "X", [stopSelect] { stopSelect->Raise(); });
  // One row of cells, a category's items side by side.
  plat::GameObject& cells = UI::AddRect(container, "Cells", {0, -10}, {kCellStep * kCellsPerRow, 240});
  auto* grid = cells.AddComponent<UI::UIGrid>();
  grid->col = kCellsPerRow;
  grid->cellSize = {kCellStep, 250};

  auto* panel = ui.AddComponent<PanelSelectDecorItem>();
  panel->itemDatabase = catalogue;
  panel->containerSelect = containerElement;
  panel->tutorialLayer = hintElement;
  panel->editMode = editMode;
  panel->btnEdit = &edit.gameObject();
  panel->stopSelectEvent = stopSelect;
  panel->attachMent = &cells;
  panel->templateItem = std::make_shared<plat::Template>("DecorCell", BuildCell);
  // The exit button was made with an empty action because its work needs the panel, which exists
  // only now.
  if (auto* exit = ui.transform().Find("DecorExitEdit"))
    exit->gameObject().GetComponent<plat::Button>()->onClick().AddListener(*panel, [panel] { panel->ExitEdit(); });
}

}  // namespace Qorv::Tazzle
