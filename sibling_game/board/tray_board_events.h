#pragma once
// What the tray board tells the HUD and the other screens, on the event bus.
// The item and tray records live with their pieces (CollectItemEvent,
// CollectItemTileEvent, StartDragEvent, StopDragEvent).
#include "sibling_game/level_data/game_config.h"

namespace Qorv::Loftra {

// The last stage's goals are met: the level is won.
struct CompleteEvent {};
// No tray can be placed any more: the level is lost.
struct FailEvent {};
// A stage's goals are met and the next stage has begun (the stage index already names it).
struct NextStageEvent {};
// A booster acts on the board.
struct UseBoosterEvent {
  BoosterItem boosterType = BoosterItem::NEW_TRAYS;
  void Fields(auto& f) { f("boosterType", boosterType); }
};

}  // namespace Qorv::Loftra
