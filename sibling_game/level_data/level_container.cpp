/*
 * Finds the record a level plays and converts imported level data. EntryOf does the wrapping, and
 * LevelFor turns its 1-based answer into a record.
 */
#include "sibling_game/level_data/level_container.h"

#include <array>

#include "board/level_data/level_number.h"

namespace Qorv::Loftra {

void LevelContainer::OnAfterDeserialize() {
  GlobalConfig<LevelContainer>::OnAfterDeserialize();
  // The records keep a plain pointer to this table, so it must outlive their use of it.
  for (LevelData& level : levels) level.SetLevelContainer(this);
}

int32_t LevelContainer::EntryOf(int32_t level) const {
  const auto index = Qorv::Tazzle::WrappedLevelIndex(level, levels.size());
  return index ? static_cast<int32_t>(*index) + 1 : 0;
}

const LevelData* LevelContainer::LevelFor(int32_t level) const {
  const int32_t entry = EntryOf(level);
  return entry > 0 ? &levels[static_cast<size_t>(entry - 1)] : nullptr;
}

// Input 2 gives 5 and input 11 gives 7; 0 comes back both for inputs out of range and for 3, 4 and
// 10.
int32_t LevelContainer::ConvertIndexTile(int32_t from) {
  static constexpr std::array<int32_t, 11> kTable{1, 5, 0, 0, 9, 8, 2, 3, 6, 0, 7};
  if (from < 1 || from > static_cast<int32_t>(kTable.size())) return 0;
  return kTable[static_cast<size_t>(from - 1)];
}

RequireData LevelContainer::GetRequire(const TileRequire& require) {
  RequireData goal;
  goal.type = require.type;
  // Types below 6 are items: a count of 3 becomes 18. Type 6 becomes tile item 5, type 7 becomes
  // 3, and higher ones become 0.
  if (require.type < 6) {
    // The import counts item goals in packs of six; wrap-around stays defined.
    goal.count = static_cast<int32_t>(static_cast<uint32_t>(require.count) * 6u);
    return goal;
  }
  goal.collectTileItem = true;
  goal.count = require.count;
  goal.itemTile = require.type == 6 ? 5 : require.type == 7 ? 3 : 0;
  return goal;
}

}  // namespace Qorv::Loftra
