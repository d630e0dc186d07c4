#pragma once
// A booster acts on the board (on the event bus); its button charges for it.
#include "sibling_game/level_data/game_config.h"

namespace Qorv::Loftra {

struct UseBoosterEvent {
  BoosterItem boosterType = BoosterItem::NEW_TRAYS;
  void Fields(auto& f) { f("boosterType", boosterType); }
};

}  // namespace Qorv::Loftra
