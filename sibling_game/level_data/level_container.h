#pragma once
// The tray puzzle's level table, a configuration asset: level n (1-based)
// plays entry n - 1, and a level past the end starts the table over.
#include <cstdint>
#include <vector>

#include "framework/core/global_config.h"
#include "sibling_game/level_data/level_records.h"

namespace Qorv::Loftra {

class LevelContainer : public VeltoEngine::Core::GlobalConfig<LevelContainer> {
 public:
  std::vector<LevelData> levels;

  // Registration, then every level's back-reference to this table.
  void OnAfterDeserialize() override;

  // The 1-based table entry level `level` plays: ((level - 1) mod count) + 1,
  // and entry 1 below level 1; 0 when the table is empty.
  int32_t EntryOf(int32_t level) const;
  // The record level `level` plays; nothing when the table is empty.
  const LevelData* LevelFor(int32_t level) const;

  // Conversions of the level import (nothing calls them in play).
  static int32_t ConvertIndexTile(int32_t from);
  static RequireData GetRequire(const TileRequire& require);
};

}  // namespace Qorv::Loftra
