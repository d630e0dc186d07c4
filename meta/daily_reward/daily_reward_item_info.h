#pragma once
// What one cell of the daily-reward box shows: the day's reward line, its
// icon and the day (1 to 7).
#include <cstdint>

#include "platform/render/sprite.h"
#include "services/rewards/reward_records.h"

namespace Qorv::Tazzle {

struct DailyRewardItemInfo {
  plat::SpriteRef icon;
  ItemWithQuantity itemRewardInfo;
  int32_t index = 0;
};

}  // namespace Qorv::Tazzle
