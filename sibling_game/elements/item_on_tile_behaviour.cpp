/*
 * Keeps the damage count of a tile item and turns it into feedback and, at full damage, removal.
 * Damage counts upwards from 0 to health. A restored count only shows its look, while a hit also
 * plays the explosion and can destroy the item.
 */
#include "sibling_game/elements/item_on_tile_behaviour.h"

#include "platform/events/event_bus.h"
#include "platform/fx/feedback_player.h"
#include "platform/scene/game_object.h"
#include "platform/world/world.h"
#include "sibling_game/elements/grid_component.h"

namespace Qorv::Loftra {
namespace {

void Play(const plat::Ref<plat::FeedbackPlayer>& player) {
  if (plat::FeedbackPlayer* p = player.Get()) p->PlayFeedbacks();
}

}  // namespace

void ItemOnTileBehaviour::ApplyData(int32_t damage) {
  currentHealth = damage;
  if (damage >= 1 && static_cast<size_t>(damage) <= changeHealthPlayer.size())
    Play(changeHealthPlayer[static_cast<size_t>(damage - 1)]);
}

// The base rule ignores which cell the hit came from. With health 3 and damage 1, a hit of 1 gives
// 2 and plays entry 1; a hit of 5 exceeds the remaining 2, so the count becomes 3 and the destroy
// feedback plays.
void ItemOnTileBehaviour::Explosion(GridComponent&, int32_t damage) {
  // Saturating: a booster's 999 on a damaged item never wraps.
  currentHealth = damage > health - currentHealth ? health : currentHealth + damage;
  Play(explosionPlayer);
  if (currentHealth < health) {
    if (currentHealth >= 1 && static_cast<size_t>(currentHealth) <= changeHealthPlayer.size())
      Play(changeHealthPlayer[static_cast<size_t>(currentHealth - 1)]);
    return;
  }
  Play(explosionDestroyPlayer);
  if (destroy) DestroyItem();
}

void ItemOnTileBehaviour::DestroyItem() {
  // The cell is cleared only if it still names this item, so a replacement already placed there
  // stays.
  if (GridComponent* cell = Parent.Get(); cell && cell->Item.Get() == this) cell->Item = {};
  plat::Destroy(&gameObject());
}

void ItemOnTileBehaviour::CollectEvent() { plat::EventBus::Raise(CollectItemTileEvent{this}); }

}  // namespace Qorv::Loftra
