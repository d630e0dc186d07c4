// The goals of the stage in progress, the stage change, the win, the lose
// rule, and the count of animations in flight that gates the lose check and
// the automatic save.
#include <algorithm>
#include <cstdint>
#include <utility>

#include "platform/events/event_bus.h"
#include "platform/scene/game_object.h"
#include "services/analytics/tray_event_tracker.h"
#include "sibling_game/board/level_manager.h"
#include "sibling_game/board/tray_board_events.h"
#include "sibling_game/elements/grid_component.h"
#include "sibling_game/elements/pack_object.h"
#include "sibling_game/elements/tray_behavior.h"
#include "sibling_game/manager/game_manager.h"

namespace Qorv::Loftra {
namespace {

std::function<bool()>& NoMoreSpaceSource() {
  static std::function<bool()> source;
  return source;
}

int32_t LivePacks(const TrayBehavior& tray) {
  return static_cast<int32_t>(std::ranges::count_if(tray.PackObjects, [](const auto& pack) { return pack.Get(); }));
}

}  // namespace

std::vector<RequireDataInstanced>& LevelManager::currentRequire() { return tableInfo_->MutableValue().currentRequire; }
const std::vector<RequireDataInstanced>& LevelManager::currentRequire() const {
  return tableInfo_->Value().currentRequire;
}

void LevelManager::ResetRequire() {
  auto& goals = currentRequire();
  goals.clear();
  if (!CurrentStage) return;
  const int32_t stage = CurrentStageIndex ? CurrentStageIndex->Value() : 0;
  for (const RequireData& goal : CurrentStage->require) goals.push_back({goal, 0, stage, {}});
}

void LevelManager::UpdateRequire() {
  if (LevelManager* board = InstanceRaw()) board->MarkedUpdateRequire();
}

void LevelManager::LateUpdate() {
  if (!markedUpdateRequired) return;
  markedUpdateRequired = false;
  UpdateRequireLevel();
}

void LevelManager::UpdateRequireLevel() {
  if (isEndGame_ || !CurrentLevelData) return;
  const auto& goals = currentRequire();
  if (!std::ranges::all_of(goals, &RequireDataInstanced::IsMet)) return;
  const auto stageCount = static_cast<int64_t>(CurrentLevelData->stages.size());
  const int64_t index = CurrentStageIndex ? CurrentStageIndex->Value() : 0;

  if (index < stageCount - 1) {
    const auto stage = static_cast<int32_t>(index + 1);
    auto& fresh = currentRequire();
    fresh.clear();
    for (const RequireData& goal : CurrentLevelData->stages[static_cast<size_t>(stage)].require)
      fresh.push_back({goal, 0, stage, {}});
    if (CurrentStageIndex) CurrentStageIndex->SetValue(stage);  // runs ChangeStage
    plat::EventBus::Raise(NextStageEvent{});
    AppEventTracker::PushStageStart(stage);
    SaveTable();
    return;
  }

  // The win. The next level is saved before the board in progress is
  // cleared, so a stop between the two writes never replays the won level;
  // the HUD hears the event while the record still holds this level's time
  // and flags.
  isEndGame_ = true;
  if (playerDataVariable) {
    int32_t& level = playerDataVariable->MutableValue().currentLevel;
    level = level < INT32_MAX ? level + 1 : level;
  }
  SaveRecord();
  plat::EventBus::Raise(CompleteEvent{});
  tableInfo_->SetValue(TableSave{});
  const plat::Ref<LevelManager> self = this;
  for (const auto& ref : grids) {
    GridComponent* cell = ref.Get();
    PackObject* pack = cell ? cell->CurrentPack.Get() : nullptr;
    if (!pack) continue;
    cell->ExplosionCash();
    pack->ExplosionCash([self, at = cell->transform().position()] {
      if (LevelManager* board = self.Get()) board->SpawnCoin(at);
    });
  }
}

bool LevelManager::ReCheckLevel() {
  // At rest only: the counter's return to 0 asks again.
  if (dirtyCheckSave_ > 0) return false;
  const bool anyFree = std::ranges::any_of(grids, [](const plat::Ref<GridComponent>& ref) {
    const GridComponent* cell = ref.Get();
    return cell && (cell->IsEmpty() || cell->IsCollecting());
  });
  if (!anyFree) {
    FailedLevel();
    return true;
  }
  bool anyPacks = false;
  for (const auto& ref : tray) {
    const TrayBehavior* waiting = ref.Get();
    const int32_t packs = waiting ? LivePacks(*waiting) : 0;
    if (packs == 1) return false;
    anyPacks = anyPacks || packs > 0;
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

void LevelManager::FailedLevel() {
  if (isEndGame_ || IsNoMoreSpace()) return;
  isEndGame_ = true;
  plat::EventBus::Raise(FailEvent{});
}

bool LevelManager::IsNoMoreSpace() {
  const auto& source = NoMoreSpaceSource();
  return source && source();
}

std::function<bool()> LevelManager::SetNoMoreSpaceSource(std::function<bool()> source) {
  return std::exchange(NoMoreSpaceSource(), std::move(source));
}

void LevelManager::SetDirtyCheckSave(int32_t value) {
  dirtyCheckSave_ = std::max(value, 0);
  if (dirtyCheckSave_ != 0 || cleaningUp_) return;
  // Goals counted in this frame are evaluated before the board is judged:
  // the clear that completes the last goal must not read as a loss.
  if (markedUpdateRequired) {
    markedUpdateRequired = false;
    UpdateRequireLevel();
  }
  if (!ReCheckLevel()) {
    SaveTable();
    SaveRecord();
  }
}

void LevelManager::SaveRecord() { GameManager::Instance()->ChangeData(); }

}  // namespace Qorv::Loftra
