#pragma once
#include "board/level_data/level_data_set.h"

namespace Qorv::Tazzle {

// A small set that always passes the validator: the game plays it when the
// data folder is refused. One tutorial level of three 4-place boxes.
LevelDataSet BuiltinLevelData();

}  // namespace Qorv::Tazzle
