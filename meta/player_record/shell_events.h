#pragma once
// Event records the current game's shell sends on the event bus. Records
// with fields declare them, so the board dump lists them with their values.
#include <cstdint>

#include "board/level_data/booster_type.h"
#include "board/ports/level_revive.h"

namespace Qorv::Tazzle {

// Use a booster in stock: the booster button of that type runs its effect.
struct UseBoosterEvent {
  BoosterType boosterType = BoosterType::SORT_LINE;
  void Fields(auto& f) { f("boosterType", boosterType); }
};

// A booster with no stock was pressed: the HUD opens its purchase popup.
struct BuyBoosterEvent {
  BoosterType boosterType = BoosterType::SORT_LINE;
  void Fields(auto& f) { f("boosterType", boosterType); }
};

// Coins are short: the global canvas opens the shop.
struct ShowShopEvent {};

// Offer a free booster: the HUD opens the free-booster popup.
struct ClaimBoosterEvent {
  BoosterType boosterType = BoosterType::SORT_LINE;
  void Fields(auto& f) { f("boosterType", boosterType); }
};

// ReviveEvent (a lost level was revived) is declared with the revive port,
// board/ports/level_revive.h, because the auto-play bot below the shell
// listens to it.

// Coins grew by `changeCollect` through PlayerDataVariable::SetMoney.
struct CollectMoneyEvent {
  int32_t changeCollect = 0;
  void Fields(auto& f) { f("changeCollect", changeCollect); }
};

// A weekly mission made progress.
struct MissionChangeEvent {};

}  // namespace Qorv::Tazzle
