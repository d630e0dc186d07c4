/*
 * Fills the shared board and player record variables from the store, then writes them back
 * whenever they change. Awake loads before it attaches its listeners, so its own loading does not
 * come back as a save. The player record is handled here only while no game manager runs.
 */
#include "sibling_game/save/tray_save_store.h"

#include "meta/shell/game_manager.h"
#include "meta/shell/player_record_store.h"
#include "platform/storage/save_store.h"
#include "sibling_game/level_data/game_config.h"

namespace Qorv::Loftra {
namespace {

constexpr int32_t kFirstLevel = 1;
constexpr int32_t kFullHearts = 5;

// The assets this run has already loaded from the store.
std::weak_ptr<TableInfoVariable>& LoadedTable() {
  // Held weakly, so remembering the asset does not keep it alive. A replacement asset does not
  // equal the remembered one and is loaded afresh.
  static std::weak_ptr<TableInfoVariable> loaded;
  return loaded;
}
std::weak_ptr<PlayerDataVariable>& LoadedRecord() {
  static std::weak_ptr<PlayerDataVariable> loaded;
  return loaded;
}

bool GameManagerRuns() { return Tazzle::GameManager::InstanceRaw() != nullptr; }

}  // namespace

TableSave TraySaveStore::LoadTable() { return plat::SaveStore::Load(kTableSaveKey, TableSave{}, kTableSaveFile); }

bool TraySaveStore::SaveTable(const TableSave& table) { return plat::SaveStore::Save(kTableSaveKey, table, kTableSaveFile); }

PlayerData TraySaveStore::DefaultRecord() {
  PlayerData record;
  record.currentLevel = kFirstLevel;
  record.money = 0;
  record.heartCount = kFullHearts;
  // Without a configuration the record starts with no booster entries.
  if (const auto config = GameConfig::Instance())
    for (const BoosterConfig& row : config->boosterConfig)
      record.Boosters.push_back({static_cast<int32_t>(row.type), 1});
  return record;
}

void TraySaveStore::ChangeData() {
  if (Tazzle::GameManager* manager = Tazzle::GameManager::InstanceRaw()) {
    manager->ChangeData();
    return;
  }
  if (const auto record = PlayerDataVariable::Instance()) Tazzle::SavePlayerRecord(record->Value());
}

void TraySaveStore::Load() {
  const auto table = TableInfoVariable::GetOrCreate();
  // A second call for the same asset skips the store, which would otherwise overwrite changes made
  // since the first load.
  if (LoadedTable().lock() != table) {
    table->SetRawValue(LoadTable());
    LoadedTable() = table;
  }
  if (GameManagerRuns()) return;
  const auto record = PlayerDataVariable::Instance();
  if (!record || LoadedRecord().lock() == record) return;
  PlayerData loaded = Tazzle::LoadPlayerRecord(DefaultRecord());
  // Values outside the limits are pulled back: level 0 becomes 1, and 7 hearts become 5.
  if (loaded.currentLevel < kFirstLevel) loaded.currentLevel = kFirstLevel;
  if (loaded.heartCount > kFullHearts) loaded.heartCount = kFullHearts;
  record->SetRawValue(std::move(loaded));
  LoadedRecord() = record;
}

void TraySaveStore::Awake() {
  Load();
  tableChanged_ = TableInfoVariable::GetOrCreate()->AddListener([](const TableSave& value) { SaveTable(value); });
  if (GameManagerRuns()) return;
  if (const auto record = PlayerDataVariable::Instance())
    recordChanged_ = record->AddListener([](const PlayerData& value) {
      // Asked again at each change, since a game manager may have started after Awake; from then
      // on this listener writes nothing.
      if (!GameManagerRuns()) Tazzle::SavePlayerRecord(value);
    });
}

void TraySaveStore::OnDestroy() {
  tableChanged_ = {};
  recordChanged_ = {};
}

}  // namespace Qorv::Loftra
