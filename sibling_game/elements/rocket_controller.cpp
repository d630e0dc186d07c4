/*
 * Fires a column's rocket and smashes that column's cells row by row. A button sends its column
 * through a shared event, and the controller listens while enabled. The visible flight and the
 * hits are separate tweens matched only by their times, so a change to one needs a look at the
 * other. The board's counter stays raised until the hits end or are killed.
 */
#include "sibling_game/elements/rocket_controller.h"

#include <memory>
#include <utility>

#include "platform/events/event_bus.h"
#include "platform/scene/game_object.h"
#include "platform/scene/transform.h"
#include "platform/tween/tweens.h"
#include "sibling_game/board/tray_board_events.h"
#include "sibling_game/board/level_manager.h"
#include "sibling_game/elements/grid_component.h"

namespace Qorv::Loftra {
namespace {

void AddToDirty(int32_t delta) {
  if (LevelManager* board = LevelManager::InstanceRaw()) board->SetDirtyCheckSave(board->DirtyCheckSave() + delta);
}

}  // namespace

void RocketButton::Press() {
  if (rocketFireEvent) rocketFireEvent->Raise(index);
}

void RocketButton::OnMouseDown() {
  Press();
  if (rocketShowEvent) rocketShowEvent->Raise(false);
}

void RocketController::Start() {
  defaultPosition.clear();
  for (const auto& ref : rockets) {
    const plat::GameObject* rocket = ref.Get();
    // A missing rocket still takes an entry, so the positions keep the same index as the rockets.
    defaultPosition.push_back(rocket ? rocket->transform().position() : plat::Vec3::Zero());
  }
}

void RocketController::OnEnable() {
  if (rocketEvent) fire_ = rocketEvent->AddListener([this](const int& column) { OnRocketFire(column); });
}

// Dropping the subscription matters because the listener holds a bare pointer to this controller.
void RocketController::OnDisable() { fire_ = {}; }

void RocketController::OnRocketFire(int32_t indexRocket) {
  // A launcher with no rocket of its own does nothing.
  if (indexRocket < 0 || static_cast<size_t>(indexRocket) >= rockets.size()) return;
  plat::GameObject* rocket = rockets[static_cast<size_t>(indexRocket)].Get();
  if (!rocket) return;
  // Raised only once a rocket is found, so a press on an empty launcher reports no booster use.
  plat::EventBus::Raise(UseBoosterEvent{BoosterItem::ROCKET});
  rocket->SetActive(true);
  // The flight is relative, so a rocket fired again without this would start where its last flight
  // ended.
  if (static_cast<size_t>(indexRocket) < defaultPosition.size())
    rocket->transform().SetPosition(defaultPosition[static_cast<size_t>(indexRocket)]);
  plat::Tweens::Kill(rocket->transform());
  plat::Tweens::Move(rocket->transform(), {0, 0, kFlight}, kFlightTime).SetRelative().SetEase(plat::Ease::InBack);
  AddToDirty(1);
  // Rows the board lacks are passed over; the counter comes down once, after the last row.
  plat::Sequence hits = plat::Tweens::NewSequence();
  hits.AppendInterval(kFirstHit);
  for (int32_t i = 0; i < kRows; ++i) {
    // The intervals add up, so the gaps widen: rows 5 to 0 are hit at 1.30, 1.33, 1.39, 1.48, 1.60
    // and 1.75 seconds.
    hits.AppendInterval(static_cast<float>(i) * kHitStep);
    hits.AppendCallback([column = indexRocket, row = kRows - 1 - i] {
      const LevelManager* board = LevelManager::InstanceRaw();
      if (GridComponent* cell = board ? board->GetGrid({column, row}) : nullptr) cell->ExplosionRocket();
    });
  }
  // Shared by the end and the kill callback, so whichever comes second lowers nothing.
  auto released = std::make_shared<bool>(false);
  auto release = [released] {
    if (!std::exchange(*released, true)) AddToDirty(-1);
  };
  hits.AppendCallback(release);
  hits.OnKill(release);
}

}  // namespace Qorv::Loftra
