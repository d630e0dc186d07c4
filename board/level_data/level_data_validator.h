#pragma once
// The rules level data must meet before the game plays it. Every error names
// the file, the level and the field.
#include <vector>

#include "board/level_data/data_error.h"
#include "board/level_data/level_data_set.h"

namespace Qorv::Tazzle {

// The palette size the look swap needs: it picks two ids from 0 to 7.
inline constexpr size_t kMinPaletteColors = 8;

std::vector<DataError> ValidateLevelData(const LevelDataSet& data);

}  // namespace Qorv::Tazzle
