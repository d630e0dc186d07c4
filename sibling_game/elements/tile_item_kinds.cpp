// The four kinds of tile item: grass, rainbow, toast and the ad tile.
#include <memory>
#include <utility>

#include "platform/fx/feedback_player.h"
#include "platform/log/log.h"
#include "platform/scene/game_object.h"
#include "platform/scene/transform.h"
#include "platform/tween/tweens.h"
#include "platform/world/world.h"
#include "services/ads/ads_manager.h"
#include "services/ads/tray_ads_manager_api.h"
#include "sibling_game/board/level_manager.h"
#include "sibling_game/elements/grid_component.h"
#include "sibling_game/elements/item_on_tile_behaviour.h"
#include "sibling_game/elements/pack_object.h"
#include "sibling_game/ui/box_require.h"
#include "sibling_game/ui/item_require.h"

namespace Qorv::Loftra {
namespace {

// Does nothing without a board. A caller that adds 1 must later add -1, or the count stays raised.
void AddToDirty(int32_t delta) {
  if (LevelManager* board = LevelManager::InstanceRaw()) board->SetDirtyCheckSave(board->DirtyCheckSave() + delta);
}

// The first goal cell on show whose goal takes this tile item.
ItemRequire* GoalCellFor(const ItemOnTileBehaviour& item) {
  BoxRequire* goals = BoxRequire::Find();
  return goals ? goals->ClaimantOf(item) : nullptr;
}

}  // namespace

// An explosion coming from a cell other than its own is ignored entirely; otherwise the collect
// event goes out before the base handling.
void GrassItem::Explosion(GridComponent& from, int32_t damage) {
  if (Parent.Get() != &from) return;
  CollectEvent();
  ItemOnTileBehaviour::Explosion(from, damage);
}

// The base handling goes first and `Parent` is read after it, so a pack appears only if the item
// still has a cell by then.
void RainBowItem::Explosion(GridComponent& from, int32_t damage) {
  ItemOnTileBehaviour::Explosion(from, damage);
  GridComponent* cell = Parent.Get();
  LevelManager* board = LevelManager::InstanceRaw();
  // A pack already here (an earlier hit's) stays the only one the cell tracks.
  if (!cell || !board || cell->CurrentPack) return;
  PackObject* pack = board->SpawnPack();
  plat::GameObject* anchor = cell->parentItem.Get();
  if (!pack || !anchor) return;
  cell->CurrentPack = pack;
  pack->CurrentParent = &cell->gameObject();
  pack->transform().SetParent(&anchor->transform(), false);
  pack->transform().SetLocalPosition(plat::Vec3::Zero());
}

// After the base handling, throws a bread at the goal cell that claims this item. With no such
// goal or no bread template, nothing flies and the dirty count is untouched.
void ToastItemBehavior::Explosion(GridComponent& from, int32_t damage) {
  ItemOnTileBehaviour::Explosion(from, damage);
  ItemRequire* goal = GoalCellFor(*this);
  if (!goal || !objectBread) return;
  const plat::GameObject* spawn = pointSpawn.Get();
  const plat::Vec3 start = spawn ? spawn->transform().position() : transform().position();
  plat::GameObject* bread = plat::Instantiate(objectBread);
  bread->transform().SetPosition(start);
  // The bread holds the board from rest while it flies, so its count lands before the lose check.
  AddToDirty(1);
  // Shared by both tween callbacks: whichever runs first does the landing, and the second finds
  // the flag set. The count therefore goes up by 1 and down by 1 exactly once per landing, even if
  // one callback follows the other.
  auto arrived = std::make_shared<bool>(false);
  const plat::Ref<plat::GameObject> breadRef = bread;
  const plat::Ref<ItemRequire> goalRef = goal;
  auto land = [arrived, breadRef, goalRef](bool counted) {
    if (std::exchange(*arrived, true)) return;
    // Only a completed flight counts toward the goal; a killed one just cleans up. The collect
    // comes before the dirty count drops, so the goal is already updated when the hold ends.
    if (ItemRequire* cell = goalRef.Get(); cell && counted) cell->Collect();
    if (plat::GameObject* object = breadRef.Get()) plat::Destroy(object);
    AddToDirty(-1);
  };
  plat::Tweens::Jump(bread->transform(), goal->WorldPoint(), kJumpPower, 1, kJumpTime)
      .SetEase(plat::Ease::Linear)
      .OnComplete([land] { land(true); })
      .OnKill([land] { land(false); });
  plat::Tweens::Rotate(bread->transform(), {0, 0, kTurn}, kTurnTime).SetRelative();
}

// The flag alone does not block: an ad that ends without its reward leaves it set, and the tile
// can then be selected again because no ad is showing.
bool ItemTileADS::AdPending() const {
  const AdsManager* ads = AdsManager::instance();
  return adPending_ && ads && ads->isAdsShowing;
}

void ItemTileADS::SelectItem() {
  if (AdPending()) return;
  adPending_ = true;
  // The callback holds a reference instead of `this`, since the tile may be gone by the time the
  // reward arrives.
  const plat::Ref<ItemTileADS> self = this;
  ADSManagerAPI::ShowRewardADS(
      [self] {
        ItemTileADS* tile = self.Get();
        LevelManager* board = LevelManager::InstanceRaw();
        if (!tile || !tile->Parent || !board) return;
        tile->adPending_ = false;
        if (plat::FeedbackPlayer* player = tile->explosionPlayer.Get()) player->PlayFeedbacks();
        // The tile goes before the save, so the table is written after its removal has been asked
        // for.
        tile->DestroyItem();
        board->SaveTable();
      },
      AdPlacement::TileADS);
}

}  // namespace Qorv::Loftra
