// The board in progress: written into the saved record after every move,
// checked and restored by the level start, trays included.
#include <string>

#include "platform/log/log.h"
#include "platform/scene/game_object.h"
#include "platform/scene/transform.h"
#include "platform/tween/tweens.h"
#include "sibling_game/board/level_manager.h"
#include "sibling_game/elements/grid_component.h"
#include "sibling_game/elements/item_object.h"
#include "sibling_game/elements/item_on_tile_behaviour.h"
#include "sibling_game/elements/pack_object.h"
#include "sibling_game/elements/tray_behavior.h"
#include "sibling_game/level_data/game_config.h"
#include "sibling_game/save/table_save_check.h"

namespace Qorv::Loftra {
namespace {

// The trays have slid in (0.7 s, the last one 0.2 s late).
constexpr float kTraysInSeconds = 0.9f;

// Empty slots are skipped, so the order of the items is kept but not their slot positions: 2,
// empty, 5 is saved as 2, 5.
std::vector<int32_t> ItemTypes(const PackObject& pack) {
  std::vector<int32_t> types;
  for (const SlotInPack& slot : pack.slots)
    if (const ItemObject* item = slot.Item.Get()) types.push_back(item->Index);
  return types;
}

// A record that cannot be restored is dropped, as a failed start drops it.
void Discard(TableInfoVariable& variable, const std::string& why) {
  plat::Log::Warning("LevelManager: the saved board is discarded: " + why);
  // An empty table is what makes RestoreRecord report that there is nothing to resume, so the
  // level then starts with a fresh deal. The saved trays are left alone, as that path does not
  // read them.
  TableSave& save = variable.MutableValue();
  save.table.clear();
  save.currentRequire.clear();
  save.currentStage = 0;
  variable.Raise();
}

}  // namespace

void LevelManager::SaveTable() {
  // After a win the record has been reset and must not be filled again with the finished board.
  if (isEndGame_) return;
  TableSave& save = tableInfo_->MutableValue();
  save.level = LevelNumber();
  // Entries follow the order of grids, which BuildCells fills row by row and reads back by the
  // same position. With four columns, the cell at column 1, row 2 is entry 9.
  for (size_t k = 0; k < grids.size(); ++k) {
    if (save.table.size() <= k) save.table.emplace_back().index = static_cast<int32_t>(k);
    TileInfo& entry = save.table[k];
    const GridComponent* cell = grids[k].Get();
    const ItemOnTileBehaviour* item = cell ? cell->Item.Get() : nullptr;
    // This flag tells whether itemTile and data count; without an item they keep their older
    // values.
    entry.haveItemTile = item != nullptr;
    if (item) {
      entry.itemTile = item->Index;
      entry.data = item->GetData();
    }
    // Cleared even for a cell without a pack, or a pack that has gone would return on resume.
    entry.slot.clear();
    if (const PackObject* pack = cell ? cell->CurrentPack.Get() : nullptr) entry.slot = ItemTypes(*pack);
  }
  for (size_t t = 0; t < save.tray.size() && t < tray.size(); ++t) {
    TraySave& entry = save.tray[t] ? *save.tray[t] : save.tray[t].emplace();
    entry.slot.clear();
    if (const TrayBehavior* holder = tray[t].Get())
      for (const auto& ref : holder->PackObjects)
        if (const PackObject* pack = ref.Get()) entry.slot.push_back({ItemTypes(*pack)});
  }
  // The record was edited in place, so listeners are told once, when cells and trays agree.
  tableInfo_->Raise();
}

// Returns whether a board is left to resume. Stage and goals are set up in either case, so a fresh
// level depends on this call too.
bool LevelManager::RestoreRecord(const LevelData& level) {
  const auto config = GameConfig::Instance();
  TableSave& save = tableInfo_->MutableValue();
  // 4. A board of another level is not this one's.
  if (save.level != LevelNumber()) {
    save.table.clear();
    save.currentRequire.clear();
    save.currentStage = 0;
  }
  // Runs before the stage index is used below: a discarded record falls back to stage 0.
  if (config)
    if (const auto problem = TableSaveProblem(save, level, *config)) Discard(*tableInfo_, *problem);
  ReadLeniently(save, level);
  // 5-7. The stage and its goals, the saved progress re-linked to the level's records.
  const int32_t stage = save.currentStage;
  // Points into the level record, so that record must outlive its use as the current stage.
  CurrentStage = &level.stages.at(static_cast<size_t>(stage));
  auto& goals = save.currentRequire;
  for (size_t i = 0; i < CurrentStage->require.size(); ++i) {
    // Goals are matched by position. The saved count stays while the requirement comes from the
    // level; a goal without a saved partner starts at 0.
    if (i < goals.size()) goals[i].Require = CurrentStage->require[i];
    else goals.push_back({CurrentStage->require[i], 0, 0, {}});
    goals[i].state = stage;
    goals[i].GridFull = {};
  }
  // 8. Its change event runs ChangeStage.
  if (CurrentStageIndex) CurrentStageIndex->SetValue(stage);
  return !save.table.empty();
}

void LevelManager::SpawnPackTray() {
  // Counts trays that received at least one pack, not packs. If it stays 0, a new deal replaces
  // the empty trays.
  CountSpawned = 0;
  const TableSave& save = tableInfo_->Value();
  for (int32_t t = 0; t < kTrayCount; ++t) {
    TrayBehavior* holder = tray[static_cast<size_t>(t)].Get();
    plat::GameObject* attachment = holder ? holder->attachment.Get() : nullptr;
    if (!attachment) continue;
    holder->PackObjects.clear();
    if (const auto& saved = save.tray[static_cast<size_t>(t)])
      for (const PackSave& packSave : saved->slot) {
        PackObject* pack = SpawnPackWithID(packSave.slot);
        if (!pack) continue;
        // Numbered from the packs already added, so a failed spawn leaves no gap in the names.
        pack->gameObject().SetName("Pack_" + std::to_string(holder->PackObjects.size() + 1));
        pack->CurrentParent = &holder->gameObject();
        pack->transform().SetParent(&attachment->transform(), false);
        pack->transform().SetLocalScale(plat::Vec3::One());
        pack->transform().SetLocalRotation(plat::Quat::Identity());
        holder->PackObjects.emplace_back(pack);
      }
    if (!holder->PackObjects.empty()) ++CountSpawned;
    // Empty trays slide in as well.
    SlideIn(*holder, t);
  }
  if (CountSpawned == 0) SpawnNewPack();
}

void LevelManager::ScheduleResumeCheck() {
  // The callback runs later, so it holds a reference and tests it in case the board has gone. The
  // check is needed because a resumed board may already be lost without a further move.
  const plat::Ref<LevelManager> self = this;
  plat::Sequence check = plat::Tweens::NewSequence();
  check.SetTarget(transform()).SetId(plat::TweenId::Of(*this));
  check.AppendInterval(kTraysInSeconds);
  check.AppendCallback([self] {
    // Animations still in flight run the check when they end.
    if (LevelManager* board = self.Get(); board && board->DirtyCheckSave() == 0) board->ReCheckLevel();
  });
}

}  // namespace Qorv::Loftra
