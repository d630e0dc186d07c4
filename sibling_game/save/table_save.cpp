/*
 * Tracks the board variable through a weak pointer to the asset deserialized last, so
 * GetOrCreate() turns to the asset database once that asset is gone.
 */
#include "sibling_game/save/table_save.h"

#include "platform/assets/asset_database.h"

namespace Qorv::Loftra {

std::shared_ptr<TableInfoVariable> TableInfoVariable::GetOrCreate() {
  if (auto loaded = Instance()) return loaded;
  return plat::AssetDatabase::GetOrCreate<TableInfoVariable>(kTableInfoAsset);
}

void TableInfoVariable::OnAfterDeserialize() {
  plat::Variable<TableSave>::OnAfterDeserialize();
  instance_ = std::static_pointer_cast<TableInfoVariable>(shared_from_this());
}

}  // namespace Qorv::Loftra
