#pragma once
// The rules the tray puzzle's data must meet before it is played: a level
// that breaks one could fault, never end or deal forever. Every error names
// the file, the level and the field (stage and goal by their path).
#include <vector>

#include "board/level_data/data_error.h"
#include "sibling_game/level_data/tray_data_set.h"

namespace Qorv::Loftra {

// Skin arrays hold one entry per skin index.
inline constexpr size_t kMinSkinEntries = 5;
// A pack has six slots, so at most six items are dealt into one.
inline constexpr int32_t kPackSlots = 6;

// The type count of a pack dealt under `stage`: min(|types| + 1, y), one
// less when it exceeds x.
int32_t DealtTypeCount(const Stage& stage);
// The number of distinct values in the stage's types.
int32_t DistinctTypeCount(const Stage& stage);

std::vector<Qorv::Tazzle::DataError> ValidateTrayData(const TrayDataSet& data);

}  // namespace Qorv::Loftra
