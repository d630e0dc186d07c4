#pragma once
// Reward lines and their display rows, filled in assets and scene data: the
// store's products, daily rewards, mission gifts and free coins. A line
// grants coins or booster stock; the shell's game manager grants it.
#include <cstdint>
#include <string>

#include "platform/render/sprite.h"

namespace Qorv::Tazzle {

struct ItemWithQuantity {
  bool isEnergyHour = false;  // set in data; a line that is not a booster line grants coins
  bool isBooster = false;     // true: booster stock; false: coins
  int32_t booster = 0;        // the BoosterType value of the stock, when isBooster
  int32_t quantity = 0;       // boosters or coins
  void Fields(auto& f) { f("isEnergyHour", isEnergyHour)("isBooster", isBooster)("booster", booster)("quantity", quantity); }
};

// One row of the reward list panel: an icon and the text beside it.
struct RewardInfo {
  plat::SpriteRef icon;
  std::string item;
};

// A reward line with its display data (free-coins button, store item buttons).
struct ItemIconWithQuantity {
  plat::SpriteRef icon;
  std::string text;
  ItemWithQuantity item;
};

}  // namespace Qorv::Tazzle
