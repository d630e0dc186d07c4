/*
 * Moves an item into its place with a short jump, hands it to its goal and returns it to its pool.
 * A running jump holds one count on the board's counter, and a pack may list the item meanwhile;
 * landing or stopping gives both back. Either ending can call into the previous, listing or home
 * pack, which may start a shrink or a clearing there. A serial number ties the delayed landing and
 * kill callbacks to the jump that made them, so those of a stopped jump do nothing.
 */
#include "sibling_game/elements/item_object.h"

#include "platform/events/event_bus.h"
#include "platform/fx/feedback_player.h"
#include "platform/scene/game_object.h"
#include "platform/scene/transform.h"
#include "platform/tween/tween_player.h"
#include "platform/tween/tweens.h"
#include "sibling_game/board/level_manager.h"
#include "sibling_game/elements/grid_component.h"
#include "sibling_game/elements/pack_object.h"

namespace Qorv::Loftra {
namespace {

constexpr float kJumpLead = 0.1f;
constexpr float kJumpTime = 0.3f;
constexpr float kJumpPower = 0.1f;
constexpr float kTurnTime = 0.1f;

// Without a board the change is simply dropped.
void AddToDirty(int32_t delta) {
  if (LevelManager* board = LevelManager::InstanceRaw()) board->SetDirtyCheckSave(board->DirtyCheckSave() + delta);
}

void Restart(const plat::Ref<plat::TweenPlayer>& player) {
  if (plat::TweenPlayer* p = player.Get()) {
    p->Stop();
    p->RestartForward();
  }
}

}  // namespace

bool ItemObject::BackHome(float delay) {
  if (!IsChanged) return false;
  StopJump(false);
  AddToDirty(1);
  jumping_ = true;
  const uint32_t jump = ++jumpSerial_;
  // The serial has moved on by now: if jump 1 is restarted, StopJump makes it 2 and this call
  // makes it 3, so the kill callback of jump 1 cannot stop jump 3.
  plat::Tweens::Kill(transform());
  const plat::Ref<ItemObject> self = this;
  plat::Sequence settle = plat::Tweens::NewSequence();
  settle.SetTarget(transform());
  settle.InsertCallback(delay, [self] {
    if (ItemObject* item = self.Get())
      if (plat::FeedbackPlayer* player = item->sortPlayer.Get()) player->PlayFeedbacks();
  });
  // The jump lands on the place's origin, wherever the place has moved meanwhile.
  settle.Insert(delay + kJumpLead, plat::Tweens::FloatTo(
                                       [] { return 0.0f; },
                                       [self, from = transform().localPosition()](float t) {
                                         ItemObject* item = self.Get();
                                         if (!item) return;
                                         // A parabola that is 0 at both ends and highest halfway:
                                         // t = 0.5 gives 4 * 0.1 * 0.5 * 0.5 = 0.1.
                                         const float arc = 4 * kJumpPower * t * (1 - t);
                                         plat::Vec3 at = from * (1 - t);
                                         at.y += arc;
                                         item->transform().SetLocalPosition(at);
                                       },
                                       1.0f, kJumpTime)
                                       .SetEase(plat::Ease::OutQuad));
  // The turn fills the lead before the jump: with a delay of 0.2 it runs from 0.2 to 0.3, and the
  // jump from 0.3 to 0.6.
  settle.Insert(delay, plat::Tweens::RotateLocal(transform(), plat::Vec3::Zero(), kTurnTime));
  if (plat::Transform* bone = spring.Get())
    settle.Insert(delay, plat::Tweens::RotateLocal(*bone, plat::Vec3::Zero(), kTurnTime));
  settle.OnComplete([self, jump] {
    if (ItemObject* item = self.Get()) item->Land(jump);
  });
  // A jump killed from elsewhere must still give back its count. Once it has landed, jumping_ is
  // false and a kill changes nothing.
  settle.OnKill([self, jump] {
    if (ItemObject* item = self.Get(); item && item->jumping_ && item->jumpSerial_ == jump) item->StopJump(false);
  });
  return true;
}

void ItemObject::Land(uint32_t jump) {
  if (!jumping_ || jumpSerial_ != jump) return;
  jumping_ = false;
  IsChanged = false;
  transform().SetLocalPosition(plat::Vec3::Zero());
  // The source pack is checked only on landing, so it does not start to shrink while its last item
  // is still in the air.
  if (PreviousParent != Parent) {
    if (PackObject* previous = PreviousParent.pack.Get(); previous && previous->Cell()) previous->CheckEmptyDestroy();
    PreviousParent = Parent;
  }
  PackObject* home = Parent.pack.Get();
  if (PackObject* listing = listedBy.Get(); listing && listing != home) listing->ChildStopped(*this);
  if (home) home->ChildHomeComplete(*this);
  listedBy = {};
  // Lowered last: a clearing started by the calls above has already added its own count, so the
  // counter does not drop to rest in between.
  AddToDirty(-1);
}

void ItemObject::StopJump(bool leaving) {
  if (!jumping_) return;
  jumping_ = false;
  ++jumpSerial_;  // the stopped jump's callbacks no longer apply
  const plat::Ref<PackObject> listing = listedBy;
  listedBy = {};
  // An item that merely restarts skips this check; PreviousParent is kept, and its next landing
  // makes the check.
  if (leaving && PreviousParent != Parent)
    if (PackObject* previous = PreviousParent.pack.Get(); previous && previous->Cell()) previous->CheckEmptyDestroy();
  if (PackObject* pack = listing.Get()) pack->ChildStopped(*this);
  AddToDirty(-1);
}

void ItemObject::Collect() {
  if (plat::FeedbackPlayer* player = collectFeedbackPlayer.Get()) player->PlayFeedbacks();
  Restart(collectPlayer);
  if (plat::GameObject* cover = lid.Get()) cover->SetActive(true);
  // The collect animation's first step: the goal takes the item in the same
  // frame, so the board never reads as at rest while it flies.
  StartFly();
}

// Unlike Collect, this raises no CollectItemEvent.
void ItemObject::CollectBox() {
  if (plat::FeedbackPlayer* player = collectBoxFeedbackPlayer.Get()) player->PlayFeedbacks();
  Restart(collectBoxPlayer);
  if (plat::GameObject* cover = lid.Get()) cover->SetActive(true);
}

void ItemObject::StartFly() { plat::EventBus::Raise(CollectItemEvent{this}); }

void ItemObject::DestroyItem() {
  // Must run while Parent is still set, because StopJump compares it with PreviousParent.
  StopJump(true);
  IsChanged = false;
  Parent = {};
  if (plat::ObjectPool* owner = pool.Get()) owner->Despawn(&gameObject());
  else plat::ObjectPool::Get("Main").Despawn(&gameObject());
}

void ItemObject::OnSpawned() {
  transform().SetLocalScale(plat::Vec3::One());
  pool = plat::ObjectPool::FindByTemplate(gameObject().sourceTemplate());
}

void ItemObject::OnDespawned() {
  // Comes before the kill below, whose callback would call StopJump(false) and so skip the check
  // of the previous pack.
  StopJump(true);
  listedBy = {};
  plat::Tweens::Kill(transform());
  if (plat::GameObject* cover = lid.Get()) cover->SetActive(false);
  for (const auto& player : {collectPlayer, collectBoxPlayer})
    if (plat::TweenPlayer* p = player.Get()) p->Stop();
}

}  // namespace Qorv::Loftra
