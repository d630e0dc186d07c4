/*
 * Loads and saves the board in progress through the save store, with one key and file for both
 * directions.
 */
#include "sibling_game/save/table_store.h"

#include "platform/storage/save_store.h"

namespace Qorv::Loftra {

TableSave TableStore::Load() { return plat::SaveStore::Load(kTableSaveKey, TableSave{}, kTableSaveFile); }

bool TableStore::Save(const TableSave& table) { return plat::SaveStore::Save(kTableSaveKey, table, kTableSaveFile); }

}  // namespace Qorv::Loftra
