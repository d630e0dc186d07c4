// The new-trays booster: the packs waiting on the trays go (destroyed, not
// pooled), three trays are dealt afresh, and the lose check follows a second
// later, once they have slid in.
#include "platform/events/event_bus.h"
#include "platform/scene/game_object.h"
#include "platform/scene/transform.h"
#include "platform/world/world.h"
#include "sibling_game/board/tray_board_events.h"
#include "sibling_game/board/level_manager.h"
#include "sibling_game/elements/pack_object.h"
#include "sibling_game/elements/tray_behavior.h"

namespace Qorv::Loftra {
namespace {

constexpr float kRecheckDelay = 1;

}  // namespace

void LevelManager::SwapTray() {
  plat::EventBus::Raise(UseBoosterEvent{BoosterItem::NEW_TRAYS});
  for (const auto& ref : tray) {
    TrayBehavior* t = ref.Get();
    if (!t || !t->HasPacks()) continue;
    for (const auto& packRef : t->PackObjects)
      if (PackObject* pack = packRef.Get()) {
        // Gone for the rest of this frame already: nothing may find it on the tray.
        pack->IsDestroyed = true;
        pack->gameObject().SetActive(false);
        pack->transform().SetParent(nullptr, false);
        plat::Destroy(&pack->gameObject());
      }
    t->PackObjects.clear();
  }
  SpawnNewPack();
  SaveTable();
  StartRoutine(DelayRecheck());
}

plat::Routine LevelManager::DelayRecheck() {
  co_await plat::WaitForSeconds{kRecheckDelay};
  ReCheckLevel();
}

}  // namespace Qorv::Loftra
