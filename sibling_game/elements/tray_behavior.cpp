/*
 * Runs a tray's drag from press to landing. Pressing starts the drag and sets a destination,
 * Update moves the tray toward it, and LateUpdate turns the cells chosen by the packs into
 * `selectedGrid` and its highlights. Release relies on that last selection: a valid one drops the
 * packs and empties the tray, and otherwise the tray flies home with them. The board is checked
 * only after the last pack of the drop has landed, through a counter shared by the landing
 * callbacks.
 */
#include "sibling_game/elements/tray_behavior.h"

#include <algorithm>
#include <cstdlib>

#include "platform/camera/camera.h"
#include "platform/events/event_bus.h"
#include "platform/fx/feedback_player.h"
#include "platform/input/input.h"
#include "platform/physics/layer_mask.h"
#include "platform/physics/physics.h"
#include "platform/scene/game_object.h"
#include "platform/scene/transform.h"
#include "platform/time/time.h"
#include "platform/tween/tweens.h"
#include "sibling_game/board/level_manager.h"
#include "sibling_game/elements/grid_component.h"
#include "sibling_game/elements/pack_object.h"

namespace Qorv::Loftra {
namespace {

void Play(const plat::Ref<plat::FeedbackPlayer>& player) {
  if (plat::FeedbackPlayer* p = player.Get()) p->PlayFeedbacks();
}

bool Contains(const std::vector<plat::Ref<GridComponent>>& cells, const GridComponent* cell) {
  return std::any_of(cells.begin(), cells.end(), [&](const plat::Ref<GridComponent>& c) { return c.Get() == cell; });
}

bool LevelOver() {
  const LevelManager* board = LevelManager::InstanceRaw();
  return board && board->IsEndGame();
}

// The packs of one drop on their way to their cells.
struct Landing {
  std::vector<plat::Ref<GridComponent>> cells;  // in pack order
  size_t waiting = 0;
};

// Called once per landed pack; only the last one goes on. With two packs the first call takes
// `waiting` from 2 to 1 and returns, the second reaches 0 and checks the board. Cells are checked
// one at a time in pack order, then the level as a whole, and the save comes last so that it
// follows these checks.
void Landed(Landing& landing) {
  if (landing.waiting == 0 || --landing.waiting > 0) return;
  LevelManager* board = LevelManager::InstanceRaw();
  if (!board || board->IsEndGame()) return;
  board->CheckNextSpawn();
  for (const auto& ref : landing.cells) {
    GridComponent* one[] = {ref.Get()};
    if (one[0]) board->CheckGrid(one);
  }
  board->ReCheckLevel();
  board->SaveTable();
}

}  // namespace

void TrayBehavior::Awake() { home_ = transform().localPosition(); }

bool TrayBehavior::HasPacks() const {
  return std::any_of(PackObjects.begin(), PackObjects.end(), [](const plat::Ref<PackObject>& p) { return p; });
}

bool TrayBehavior::CanMove() const {
  return IsDragAble && !LevelOver() && IsDragging && LevelManager::GetBlockCount() == 0;
}

plat::Vec3 TrayBehavior::GetMouseWorldPosition() const {
  const plat::Camera* camera = plat::Camera::main();
  if (!camera) return transform().position();
  const plat::Ray ray = camera->ScreenPointToRay(plat::Input::mousePosition());
  if (const auto hit = plat::Physics::Raycast(ray, kPlaneReach, plat::LayerMask::GetMask("Plane"))) return hit->point;
  return transform().position();
}

void TrayBehavior::OnMouseDown() {
  if (plat::Input::IsPointerOverUi()) return;
  if (BlockTray && BlockTray->Value()) return;
  if (!IsDragAble || LevelOver() || LevelManager::GetBlockCount() != 0 || !HasPacks()) return;
  // A flight home still running would pull against the drag.
  plat::Tweens::Kill(transform());
  if (const plat::Camera* camera = plat::Camera::main())
    zCoordinate = camera->WorldToScreenPoint(transform().position()).z;
  IsDragging = true;
  for (const auto& ref : PackObjects)
    if (PackObject* pack = ref.Get()) pack->StartDrag();
  plat::EventBus::Raise(StartDragEvent{this});
  Play(onStartDragPlayer);
  // Set at once, so that Update does not head for the previous drag's destination before the first
  // drag event.
  destination = GetMouseWorldPosition() + offsetDrag;
}

void TrayBehavior::OnMouseDrag() {
  if (CanMove()) destination = GetMouseWorldPosition() + offsetDrag;
}

void TrayBehavior::Update() {
  if (!CanMove()) return;
  const plat::Vec3 position = transform().position();
  const plat::Vec3 toGo = destination - position;
  const float step = kDragSpeed * plat::Time::deltaTime();
  const float distance = toGo.Length();
  // The speed is constant: in a 0.02 s frame the step is 1 unit, so a target 4 units away is
  // approached by a quarter of the way. Within one step the tray lands exactly on it, which also
  // avoids dividing by a zero distance.
  transform().SetPosition(distance <= step ? destination : position + toGo * (step / distance));
}

// All or nothing: the first pack without a fitting cell empties the whole selection. When it
// succeeds, `selectedGrid` holds one cell per pack, in pack order.
void TrayBehavior::CheckPlacement() {
  selectedGrid.clear();
  const bool twoOrMore = PackObjects.size() > 1;
  for (size_t i = 0; i < PackObjects.size(); ++i) {
    const PackObject* pack = PackObjects[i].Get();
    GridComponent* cell = pack ? pack->SelectGrid.Get() : nullptr;
    bool valid = cell && !(i > 0 && Contains(selectedGrid, cell));
    if (valid && (cell->CurrentPack || !cell->IsEmpty())) {
      // Remembering the cell makes it spring once, not every frame the tray hovers over it.
      if (cell->CurrentPack && lastSrping.Get() != cell) {
        lastSrping = cell;
        cell->Spring();
      }
      valid = false;
    }
    if (valid && twoOrMore && !selectedGrid.empty()) {
      const GridComponent* first = selectedGrid.front().Get();
      // Later packs are measured against the first cell: same column, next row. With the first at
      // row 3, the second fits only at row 2 or 4.
      valid = first && cell->Col == first->Col && std::abs(cell->Row - first->Row) == 1;
    }
    if (!valid) {
      selectedGrid.clear();
      return;
    }
    selectedGrid.emplace_back(cell);
  }
}

void TrayBehavior::LateUpdate() {
  if (HasPacks() && IsDragging) {
    CheckPlacement();
    for (const auto& ref : oldSelectedGrid)
      if (GridComponent* cell = ref.Get(); cell && !Contains(selectedGrid, cell)) cell->DeSelect();
    oldSelectedGrid.clear();
    // `lastSrping` is kept on this path, so an occupied cell under the tray does not spring again
    // next frame.
    if (selectedGrid.empty()) return;
    // A valid placement elsewhere releases the sprung cell, which may then spring again on a later
    // visit.
    if (GridComponent* sprung = lastSrping.Get(); sprung && sprung != selectedGrid.front().Get()) {
      sprung->DeSelect();
      lastSrping = {};
    }
    for (const auto& ref : selectedGrid)
      if (GridComponent* cell = ref.Get()) {
        cell->Select();
        oldSelectedGrid.push_back(ref);
      }
    return;
  }
  // Reached once the drag is over or the tray is empty; clears the highlights left by the last
  // dragged frame.
  for (const auto& ref : oldSelectedGrid)
    if (GridComponent* cell = ref.Get()) cell->DeSelect();
  oldSelectedGrid.clear();
}

void TrayBehavior::OnMouseUp() {
  if (!IsDragging) return;
  plat::EventBus::Raise(StopDragEvent{this});
  for (const auto& ref : PackObjects)
    if (PackObject* pack = ref.Get()) pack->StopDrag();
  // A tray emptied while dragged (new trays by touch) has nothing to drop.
  bool valid = HasPacks() && selectedGrid.size() == PackObjects.size() && !LevelOver();
  // `selectedGrid` dates from the last LateUpdate, so each pack's cell is tested again for being
  // empty at the moment of release.
  for (const auto& ref : PackObjects) {
    const PackObject* pack = ref.Get();
    const GridComponent* cell = pack ? pack->SelectGrid.Get() : nullptr;
    valid = valid && cell && cell->IsEmpty();
  }
  if (valid) {
    for (const auto& ref : PackObjects)
      if (PackObject* pack = ref.Get()) pack->Drop();
    BackHome(true);
    // Must follow BackHome, which still reads the list to send the packs to their cells.
    PackObjects.clear();
    if (LevelManager* board = LevelManager::InstanceRaw()) {
      board->StopCheck();
      board->SaveTable();
    }
  } else {
    BackHome(false);
  }
  Play(onDropPlayer);
  IsDragging = false;
}

void TrayBehavior::BackHome(bool drop) {
  if (drop) {
    // One per tray, however many packs it carried, and taken off before a landing can call
    // CheckNextSpawn.
    if (LevelManager* board = LevelManager::InstanceRaw()) board->CountSpawned -= 1;
    auto landing = std::make_shared<Landing>();
    std::vector<PackObject*> packs;
    for (const auto& ref : PackObjects)
      if (PackObject* pack = ref.Get()) {
        landing->cells.push_back(pack->SelectGrid);
        packs.push_back(pack);
      }
    // The full count is set before any pack starts, so a pack that lands immediately cannot end
    // the wait early.
    landing->waiting = packs.size();
    for (PackObject* pack : packs) pack->BackHome(true, [landing] { Landed(*landing); });
  }
  plat::Tweens::Kill(transform());
  plat::Tweens::MoveLocal(transform(), home_, drop ? kDropHomeTime : kReturnHomeTime).SetEase(plat::Ease::OutExpo);
}

}  // namespace Qorv::Loftra
