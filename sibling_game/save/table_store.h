#pragma once
// The board in progress under "Table" in the save file "SaveFile1". Each save
// is one store write: a stop keeps the old or the new value.
#include "sibling_game/save/table_save.h"

namespace Qorv::Loftra {

class TableStore {
 public:
  // The stored board, or a new one when none is stored or it does not read.
  static TableSave Load();
  static bool Save(const TableSave& table);
};

}  // namespace Qorv::Loftra
