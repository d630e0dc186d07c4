/*
 * Leads a new player through three drops with a looping hand. Begin checks the level and the
 * once-only flag, shows the first hint and sets `step` to 1; from then on each StopDragEvent
 * drives OnStopDrag, which places the next hint or, at step 3, hides the hand. `step` is thus the
 * number of the drop being waited for, and 0 means that the tutorial is not running.
 * TutorialObject is separate and follows a stored tutorial number.
 */
#include "sibling_game/ui/first_tutorial.h"

#include "platform/camera/camera.h"
#include "platform/render/mesh_filter.h"
#include "platform/render/renderer.h"
#include "platform/scene/game_object.h"
#include "platform/scene/transform.h"
#include "platform/storage/preferences.h"
#include "platform/tween/tweens.h"
#include "platform/world/world.h"
#include "sibling_game/board/level_manager.h"
#include "sibling_game/elements/grid_component.h"
#include "sibling_game/elements/pack_object.h"
#include "sibling_game/elements/tray_behavior.h"
#include "sibling_game/manager/game_manager.h"
#include "sibling_game/scene/tray_meshes.h"

namespace Qorv::Loftra {
namespace {

// Cells are {column, row}, the order in which OnStopDrag fills `FirstPosition`.
constexpr plat::Vec2Int kFirstTarget{1, 4};
constexpr int32_t kLastRow = 5;

// The first tray other than `released` that still holds packs.
const TrayBehavior* OtherTrayWithPacks(const LevelManager& board, const TrayBehavior* released) {
  // Goes in the board's list order and skips dead refs. A tray whose packs are all gone doesn't
  // count, since the hand would point at nothing to drag.
  for (const plat::Ref<TrayBehavior>& ref : board.tray) {
    const TrayBehavior* tray = ref.Get();
    if (!tray || tray == released) continue;
    for (const plat::Ref<PackObject>& pack : tray->PackObjects)
      if (pack.Get()) return tray;
  }
  return nullptr;
}

}  // namespace

// Only the depth changes: the result covers the same screen point as `pos`, so the hand looks as
// if it were on the object while floating nearer to the camera. Without a main camera `pos` comes
// back unchanged.
plat::Vec3 FirstTutorial::ConvertPosCamera(plat::Vec3 pos) {
  const plat::Camera* camera = plat::Camera::main();
  if (!camera) return pos;
  plat::Vec3 screen = camera->WorldToScreenPoint(pos);
  screen.z = kHandDepth;
  return camera->ScreenToWorldPoint(screen);
}

void FirstTutorial::Start() { StartRoutine(Begin()); }

void FirstTutorial::OnEnable() {
  startDrag_ = plat::EventBus::Listen<StartDragEvent>([](const StartDragEvent&) {});
  stopDrag_ = plat::EventBus::Listen<StopDragEvent>([this](const StopDragEvent& e) { OnStopDrag(e.tray.Get()); });
}

void FirstTutorial::OnDisable() {
  startDrag_.Cancel();
  stopDrag_.Cancel();
}

plat::Routine FirstTutorial::Begin() {
  co_await plat::WaitForSeconds{kStartDelay};
  const LevelManager* board = LevelManager::InstanceRaw();
  if (!board || !board->currentLevel || board->currentLevel->Value() != 1) co_return;
  if (plat::Preferences::GetInt(kFirstTutorialPreference, 0) != 0) co_return;
  // Stored before the hand is shown, so a player who leaves halfway does not get the tutorial
  // again.
  plat::Preferences::SetInt(kFirstTutorialPreference, 1);
  const plat::GameObject* slot = board->barSlots.empty() ? nullptr : board->barSlots.front().Get();
  const GridComponent* target = board->GetGrid(kFirstTarget);
  if (slot && target) MoveHand(*slot, target->gameObject());
  // Set even when the slot or target cell was missing and no hand appeared, so later drops still
  // bring up the next hints.
  step = 1;
}

void FirstTutorial::OnStopDrag(const TrayBehavior* released) {
  const LevelManager* board = LevelManager::InstanceRaw();
  if (!board) return;
  // Any release ends the hint here, even one that lands on no cell. The step stays at 3, so later
  // releases just repeat the hiding.
  if (step == 3) {
    if (plat::GameObject* h = hand.Get()) {
      plat::Tweens::Kill(h->transform());
      h->SetActive(false);
    }
    return;
  }
  if (step != 1 && step != 2) return;
  // The tray's first pack stands for the whole tray: its `SelectGrid` is the cell it was dropped
  // on. Without one the step does not advance and the present hint stays.
  const PackObject* first = released && !released->PackObjects.empty() ? released->PackObjects.front().Get() : nullptr;
  const GridComponent* dropped = first ? first->SelectGrid.Get() : nullptr;
  if (!dropped) return;
  plat::Vec2Int target;
  if (step == 1) {
    FirstPosition = {dropped->Col, dropped->Row};
    // The second drop goes beside the first, in the same row: column 1 points to 2, column 3
    // points back to 2.
    target = {FirstPosition.x <= 1 ? FirstPosition.x + 1 : FirstPosition.x - 1, FirstPosition.y};
  } else {
    // The third drop goes next to the first in its column: row 4 points to 5, and row 5, the last,
    // back to 4.
    target = {FirstPosition.x, FirstPosition.y < kLastRow ? FirstPosition.y + 1 : FirstPosition.y - 1};
  }
  if (const GridComponent* cell = board->GetGrid(target))
    if (const TrayBehavior* source = OtherTrayWithPacks(*board, released)) MoveHand(source->gameObject(), cell->gameObject());
  // Advances even if no cell or other tray was found; the hand then keeps its old hint.
  ++step;
}

void FirstTutorial::MoveHand(const plat::GameObject& source, const plat::GameObject& target) {
  plat::GameObject* h = hand.Get();
  if (!h) return;
  h->SetActive(true);
  plat::Transform& t = h->transform();
  // The previous move loops without end, so it must be stopped before a new one starts, or both
  // would drive the same transform.
  plat::Tweens::Kill(t);
  const plat::Vec3 from = ConvertPosCamera(source.transform().position());
  t.SetPosition(from);
  // Both ends are worked out once, here. The hand does not follow a source, target or camera that
  // moves later.
  plat::Tweens::Move(t, ConvertPosCamera(target.transform().position()), kMoveSeconds).SetLoops(-1);
  source_ = source.name();
  target_ = target.name();
}

plat::Json FirstTutorial::Report() const {
  plat::Json report = plat::Json::object();
  report["step"] = step;
  const plat::GameObject* h = hand.Get();
  const bool shown = h && h->activeSelf();
  report["hand"] = shown;
  // The names outlast the hint they belong to, so they are reported only while the hand is on.
  report["source"] = shown ? plat::Json(source_) : plat::Json(nullptr);
  report["target"] = shown ? plat::Json(target_) : plat::Json(nullptr);
  return report;
}

plat::Json FirstTutorialReport() {
  const FirstTutorial* tutorial = plat::FindObjectOfType<FirstTutorial>();
  return tutorial ? tutorial->Report() : plat::Json(nullptr);
}

void TutorialObject::OnEnable() {
  // Redraws first, because the number may have changed while this object was disabled and not
  // listening.
  Redraw();
  next_ = plat::EventBus::Listen<NextTutorialEvent>([this](const NextTutorialEvent&) { Redraw(); });
}

void TutorialObject::OnDisable() { next_.Cancel(); }

// A missing preference reads as 0, so an object with index 0 shows on a fresh installation.
void TutorialObject::Redraw() {
  if (plat::GameObject* object = objectTutorial.Get())
    object->SetActive(plat::Preferences::GetInt(kTutorialPreference, 0) == indexTutorial);
}

void BuildFirstTutorial(plat::World& world) {
  plat::GameObject* root = world.CreateGameObject("FirstTutorial");
  plat::GameObject* hand = world.CreateGameObject("TutorialHand", &root->transform());
  hand->AddComponent<plat::MeshFilter>()->SetSharedMesh(
      TrayBlockMesh("TrayTutorialHand", {0.5f, 0.5f, 0.8f}, {1, 0.85f, 0.7f, 1}));
  hand->AddComponent<plat::MeshRenderer>();
  hand->SetActive(false);
  // `hand` is set after the component is added. That is early enough, because it is first used
  // after Begin's start delay.
  root->AddComponent<FirstTutorial>()->hand = hand;
}

}  // namespace Qorv::Loftra
