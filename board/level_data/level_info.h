#pragma once
#include <cstdint>
#include <vector>

#include "board/level_data/box_info.h"
#include "board/level_data/obstacle_info.h"

namespace Qorv::Tazzle {

// One entry of the level table.
struct LevelInfo {
  // Theme indices; stored with the level, the board always plays the first theme.
  int32_t indexMap = 0;
  int32_t indexBox = 0;
  int32_t indexCup = 0;
  std::vector<BoxLayer> boxLayers;
  std::vector<ObstacleInfo> ObstacleInfos;
};

}  // namespace Qorv::Tazzle
