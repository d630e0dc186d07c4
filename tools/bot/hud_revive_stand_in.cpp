#include "tools/bot/hud_revive_stand_in.h"

#include "board/elements/slot_bar.h"
#include "board/level_manager.h"
#include "platform/events/event_bus.h"

namespace Qorv::Tazzle {

void HudReviveStandIn::Revive() {
  LevelManager::SetIsEndGame(false);
  if (LevelManager* board = LevelManager::Instance()) {
    for (const auto& ref : board->posSlot) {
      SlotBar* slot = ref.Get();
      if (slot && slot->IsLock) {
        slot->IsLock = false;
        slot->UpdateView();
        break;
      }
    }
    board->SortLine();
  }
  plat::EventBus::Raise(ReviveEvent{});
}

}  // namespace Qorv::Tazzle
