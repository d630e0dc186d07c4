/*
 * Finds the record a level number plays, leaving the wrap past the table's end to
 * WrappedLevelIndex.
 */
#include "board/level_data/level_container.h"

#include "board/level_data/level_number.h"

namespace Qorv::Tazzle {

const LevelInfo* LevelContainer::LevelFor(int32_t levelNumber) const {
  const auto index = WrappedLevelIndex(levelNumber, levels.size());
  return index ? &levels[*index] : nullptr;
}

}  // namespace Qorv::Tazzle
