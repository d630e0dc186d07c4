// A pack on the board: its items settle after a merge pass, a complete pack
// clears item by item, an emptied one shrinks away.
#include <memory>
#include <string>
#include <utility>

#include "platform/fx/feedback_player.h"
#include "platform/log/log.h"
#include "platform/scene/game_object.h"
#include "platform/scene/transform.h"
#include "platform/tween/tweens.h"
#include "sibling_game/board/level_manager.h"
#include "sibling_game/elements/grid_component.h"
#include "sibling_game/elements/item_object.h"
#include "sibling_game/elements/pack_object.h"

namespace Qorv::Loftra {
namespace {

constexpr float kJumpStagger = 0.1f;
constexpr float kLeaveStagger = 0.1f;
constexpr float kShrinkTime = 0.4f;
constexpr int32_t kGoalReach = 6;  // a goal this close to done is reserved by a clearing pack
// The resting position of a pack in its parent's local space, where BackHome slides it.
const plat::Vec3 kHomeOnParent{0, 0.1f, -0.08f};

void Play(const plat::Ref<plat::FeedbackPlayer>& player) {
  if (plat::FeedbackPlayer* p = player.Get()) p->PlayFeedbacks();
}

void AddToDirty(int32_t delta) {
  if (LevelManager* board = LevelManager::InstanceRaw()) board->SetDirtyCheckSave(board->DirtyCheckSave() + delta);
}

void ReturnToPool(plat::GameObject& object, const plat::Ref<plat::ObjectPool>& pool) {
  if (plat::ObjectPool* owner = pool.Get()) owner->Despawn(&object);
  else plat::ObjectPool::Get("Main").Despawn(&object);
}

}  // namespace

// Completeness is judged from the places, before the items have landed. The cell is therefore free
// at once, while the clearing itself waits for the last landing.
void PackObject::ChildHome() {
  if (IsAbleCollect()) {
    const int32_t type = slots.front().Item->Index;
    GridComponent* cell = Cell();
    // A goal that needs 20 is reserved from a count of 14 on, as 20 - 6 = 14, and only if no other
    // cell holds the reservation.
    if (LevelManager* board = LevelManager::InstanceRaw())
      if (RequireDataInstanced* goal = board->GoalFor(type);
          goal && cell && goal->currentCount >= goal->Require.count - kGoalReach && !goal->GridFull)
        goal->GridFull = cell;
    // LastParent keeps the cell for Collect, which passes it to the board, and for ChildStopped,
    // which clears only a pack that has one. With CurrentParent empty, Cell() gives null from here
    // on.
    if (cell) {
      cell->Collect();
      if (cell->CurrentPack.Get() == this) cell->CurrentPack = {};
      LastParent = CurrentParent;
      CurrentParent = {};
    }
  }
  // Sorting comes before the jumps, so they start only once the items have their final places.
  Sort();
  // Counts only the items that really move, so the delays have no gaps: if places 0, 2 and 5 move,
  // they wait 0, 0.1 and 0.2 seconds.
  int32_t started = 0;
  for (SlotInPack& slot : slots) {
    ItemObject* item = slot.Item.Get();
    if (!item) continue;
    bool listed = false;
    for (const auto& moving : tweenObject) listed = listed || moving.Get() == item;
    // An item already on its way here finishes its jump and is not started afresh.
    if (listed) continue;
    if (item->BackHome(static_cast<float>(started) * kJumpStagger)) {
      tweenObject.emplace_back(item);
      // Set after BackHome, because stopping an earlier jump there clears listedBy once that
      // jump's pack has been told.
      item->listedBy = this;
      ++started;
    }
  }
  // Nothing left to land: a complete pack clears now, not on a landing that never comes.
  if (tweenObject.empty() && !CurrentParent && LastParent && IsAbleCollect() && !clearingStarted_) Collect();
}

// Each landing shortens the list, and the one that empties it starts the clearing of a complete
// pack.
void PackObject::ChildHomeComplete(ItemObject& item) {
  std::erase_if(tweenObject, [&](const plat::Ref<ItemObject>& listed) { return listed.Get() == &item; });
  if (item.listedBy.Get() == this) item.listedBy = {};
  if (tweenObject.empty() && CountOf(item.Index) == kSlotCount && !clearingStarted_ && !IsDestroyed) Collect();
}

void PackObject::ChildStopped(ItemObject& item) {
  std::erase_if(tweenObject, [&](const plat::Ref<ItemObject>& listed) { return listed.Get() == &item; });
  LevelManager* board = LevelManager::InstanceRaw();
  // The stopped item may have left this pack, so the whole pack is tested and not the item's type.
  if (IsDestroyed || clearingStarted_ || !tweenObject.empty() || !IsAbleCollect() || !LastParent) return;
  if (board && (board->IsEndGame() || board->IsCleaningUp())) return;
  Collect();
}

void PackObject::Collect() {
  Play(collectPlayer);
  IsCollecting = true;
  AddToDirty(1);
  // clearingOpen_ marks a board count still to be given back. clearingStarted_ stays up until the
  // pack is pooled, so later landings cannot start a second clearing.
  clearingOpen_ = clearingStarted_ = true;
  GridComponent* lastCell = nullptr;
  if (plat::GameObject* last = LastParent.Get()) lastCell = last->GetComponent<GridComponent>();
  const plat::Ref<GridComponent> cell = lastCell;
  const plat::Ref<PackObject> self = this;
  // The size of the vector stands for no filled place; the last line of the method then closes the
  // clearing at once.
  size_t lastFilled = slots.size();
  for (size_t i = 0; i < slots.size(); ++i)
    if (slots[i].Item) lastFilled = i;
  for (size_t i = 0; i < slots.size(); ++i) {
    const plat::Ref<ItemObject> item = slots[i].Item;
    if (!item) continue;
    const auto index = static_cast<int32_t>(i);
    plat::Sequence leave = plat::Tweens::NewSequence();
    // The target lets a kill on the pack's transform stop all the departures together.
    leave.SetTarget(transform()).SetId(plat::TweenId::Of(*this));
    // The item in place 3 leaves after 0.3 seconds, so the last filled place is also the last to
    // leave and can carry the closing steps.
    leave.AppendInterval(static_cast<float>(i) * kLeaveStagger);
    leave.AppendCallback([self, item, index, cell] {
      PackObject* pack = self.Get();
      ItemObject* leaving = item.Get();
      if (!pack || !leaving) return;
      if (LevelManager* board = LevelManager::InstanceRaw()) board->Collect(*leaving, index, cell.Get());
      pack->RemoveItem(*leaving);
    });
    if (i != lastFilled) continue;
    // The strike is reported as the clearing starts, while its coin waits for the end.
    if (PackCombo)
      if (LevelManager* board = LevelManager::InstanceRaw()) board->Strike(StrikeIndex, transform().position());
    leave.AppendCallback([self] {
      if (PackObject* pack = self.Get()) {
        // Must precede DestroyPack, which kills these sequences: the kill callback would otherwise
        // close the clearing unpaid and the coin would be lost.
        pack->FinishClearing(true);
        pack->DestroyPack();
      }
    });
    // Stopped before its end (the board cleans up, the pack is destroyed at once).
    leave.OnKill([self] {
      if (PackObject* pack = self.Get()) pack->FinishClearing(false);
    });
  }
  if (lastFilled == slots.size()) FinishClearing(false);
}

void PackObject::FinishClearing(bool paid) {
  // Both the normal end and a kill may arrive here, and only the first one counts.
  if (!clearingOpen_) return;
  clearingOpen_ = false;
  if (paid && PackCombo)
    if (LevelManager* board = LevelManager::InstanceRaw()) board->SpawnCoin(transform().position());
  AddToDirty(-1);
}

void PackObject::BackHome(bool drop, std::function<void()> onCompleteTween) {
  plat::Tweens::Kill(transform());
  // A slide stopped before its end (the pack smashed or pooled) still counts
  // as arrived, so the drop that waits for it completes; that arrival runs in
  // the next tween step, outside the stop that caused it.
  auto done = std::make_shared<std::function<void()>>(std::move(onCompleteTween));
  plat::Tweens::MoveLocal(transform(), kHomeOnParent, drop ? 0.3f : 0.6f)
      .SetEase(plat::Ease::OutExpo)
      .OnComplete([done] {
        // Taking the function out leaves it empty, so a kill that follows finds nothing to run and
        // the arrival is reported once.
        if (auto run = std::exchange(*done, nullptr)) run();
      })
      .OnKill([done] {
        const LevelManager* board = LevelManager::InstanceRaw();
        // During a cleanup, or without a board, the arrival is dropped.
        if (!*done || !board || board->IsCleaningUp()) return;
        // This sequence has no target, so a later kill on the pack's transform does not stop it.
        plat::Tweens::NewSequence().AppendCallback([done] {
          if (auto run = std::exchange(*done, nullptr)) run();
        });
      });
}

void PackObject::DestroyPack() {
  if (IsDestroyed) return;
  // Raised at the start of the shrink, so for its 0.4 seconds no second shrink and no clearing can
  // begin.
  IsDestroyed = true;
  plat::Tweens::Kill(transform());
  const plat::Ref<PackObject> self = this;
  plat::Tweens::Scale(transform(), 0.0f, kShrinkTime).SetEase(plat::Ease::InBack).OnComplete([self] {
    if (PackObject* pack = self.Get()) {
      pack->DestroyChild();
      ReturnToPool(pack->gameObject(), pack->pool);
    }
  });
}

void PackObject::DestroyChild() {
  for (SlotInPack& slot : slots) {
    ItemObject* item = slot.Item.Get();
    if (!item) continue;
    // The place lets go first, so it does not point at an item that is already back in its pool.
    slot.RemoveItem(*item);
    item->DestroyItem();
  }
}

void PackObject::DestroyPackImmediately() {
  if (IsDestroyed) return;
  // Has to happen before the return to the pool, since OnDespawned empties CurrentParent, which
  // Cell() reads. A cell that already names another pack is left alone.
  if (GridComponent* cell = Cell(); cell && cell->CurrentPack.Get() == this) cell->CurrentPack = {};
  // Raised before the items go, so a stopped jump that calls back into this pack starts neither a
  // clearing nor a shrink.
  IsDestroyed = true;
  DestroyChild();
  ReturnToPool(gameObject(), pool);
}

void PackObject::CheckEmptyDestroy() {
  if (!IsDestroyed && IsEmpty()) DestroyPack();
}

// The callback waits for ExplosionCashExecute; a second call before then replaces it.
void PackObject::ExplosionCash(std::function<void()> callback) {
  if (plat::FeedbackPlayer* player = explosionCash.Get()) player->PlayFeedbacks(transform().position(), 1);
  OnExplosionExecute = std::move(callback);
}

void PackObject::ExplosionCashExecute() {
  if (OnExplosionExecute) {
    // Moved out and cleared before it runs, so a callback that stores a new one does not have it
    // wiped afterwards.
    const auto run = std::move(OnExplosionExecute);
    OnExplosionExecute = nullptr;
    run();
  }
  DestroyPackImmediately();
}

void PackObject::StartDrag() {
  IsDragging = true;
  Play(dragPlayer);
}

void PackObject::StopDrag() {
  IsDragging = false;
  if (plat::FeedbackPlayer* player = dragPlayer.Get()) player->StopFeedbacks();
}

// Needs the choice of the last dragged frame: Update empties SelectGrid on the first frame without
// dragging. A refusal changes nothing.
bool PackObject::Drop() {
  GridComponent* cell = SelectGrid.Get();
  if (!cell || !cell->IsEmpty()) return false;
  // The cell and the pack name each other before cell->Drop() runs, so both links already hold
  // there.
  cell->CurrentPack = this;
  if (plat::GameObject* anchor = cell->parentItem.Get()) transform().SetParent(&anchor->transform(), true);
  CurrentParent = &cell->gameObject();
  if (plat::GameObject* base = tray.Get()) plat::Tweens::RotateLocal(base->transform(), plat::Vec3::Zero(), 0.1f);
  Play(dropPlayer);
  cell->Drop();
  return true;
}

}  // namespace Qorv::Loftra
