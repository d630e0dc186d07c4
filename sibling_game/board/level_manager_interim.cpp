// The lose rule at rest, until the goals and stages bring the full rule with
// the win: a board with no free cell, or whose trays hold only two-pack trays
// with no vertical pair free, is lost.
#include "platform/events/event_bus.h"
#include "platform/scene/game_object.h"
#include "platform/scene/transform.h"
#include "sibling_game/board/level_manager.h"
#include "sibling_game/elements/grid_component.h"
#include "sibling_game/elements/pack_object.h"
#include "sibling_game/elements/tray_behavior.h"

namespace Qorv::Loftra {

struct FailEvent {};

bool LevelManager::ReCheckLevel() {
  if (dirtyCheckSave_ > 0) return false;  // the counter's return to 0 checks again
  bool free = false;
  for (const auto& ref : grids)
    if (const GridComponent* cell = ref.Get(); cell && (cell->IsEmpty() || cell->IsCollecting())) free = true;
  if (!free) {
    FailedLevel();
    return true;
  }
  bool anyPacks = false;
  for (const auto& ref : tray) {
    const TrayBehavior* t = ref.Get();
    if (!t || !t->HasPacks()) continue;
    anyPacks = true;
    if (t->PackObjects.size() == 1) return false;
  }
  if (!anyPacks || ExistDoubleSlot()) return false;
  FailedLevel();
  return true;
}

bool LevelManager::ExistDoubleSlot() const {
  for (const auto& ref : grids) {
    const GridComponent* cell = ref.Get();
    if (!cell || !cell->IsEmpty() || cell->Row + 1 >= Row) continue;
    if (const GridComponent* below = GetGrid({cell->Col, cell->Row + 1}); below && below->IsEmpty()) return true;
  }
  return false;
}

std::optional<LevelManager::TileGoal> LevelManager::TileGoalTarget(int32_t itemTile) const {
  for (const RequireDataInstanced& goal : currentRequire)
    if (goal.Require.collectTileItem && goal.Require.itemTile == itemTile) {
      const plat::GameObject* target = scoreObject.Get();
      return TileGoal{target ? target->transform().position() : plat::Vec3{0, 3, 8}};
    }
  return std::nullopt;
}

void LevelManager::CollectTileGoal(int32_t itemTile) {
  for (RequireDataInstanced& goal : currentRequire)
    if (goal.Require.collectTileItem && goal.Require.itemTile == itemTile) {
      if (goal.currentCount < goal.Require.count) ++goal.currentCount;
      return;
    }
}

void LevelManager::FailedLevel() {
  if (isEndGame_) return;
  isEndGame_ = true;
  plat::EventBus::Raise(FailEvent{});
}

}  // namespace Qorv::Loftra
