/*
 * Moves a cup along the line's spline and keeps its colour's count of live cups. Positions are
 * spline parameters, and both slides end at the distance of the slot the cup belongs to, so a cup
 * without a slot does not slide. BackHome runs at constant speed and reports to a callback, while
 * BackHomeNext takes a fixed time and is entered in the board's movement counters. The last such
 * slide to end makes the board check for cups to fill. Cups are pooled, so the enable, disable and
 * despawn hooks have to undo whatever a cup left behind.
 */
#include "board/elements/coffee_item.h"

#include <utility>

#include "board/level_manager.h"
#include "board/elements/look_swap.h"
#include "board/elements/slot_conveyor.h"
#include "platform/fx/feedback_player.h"
#include "platform/scene/scene_graph.h"
#include "platform/spline/spline_component.h"
#include "platform/spline/spline_spawner.h"
#include "platform/tween/tweens.h"

namespace Qorv::Tazzle {
namespace {

LevelManager* Board() { return LevelManager::InstanceRaw() ? LevelManager::InstanceRaw() : LevelManager::Instance(); }

}  // namespace

void CoffeeItem::Start() { TakeSpline(); }

plat::SplineComponent* CoffeeItem::spline() const { return spline_.Get(); }

void CoffeeItem::TakeSpline() {
  LevelManager* board = Board();
  if (!board) return;
  if (plat::SplineSpawner* spawner = board->splinePath.Get()) spline_ = spawner->spline();
}

Qorv::Tazzle::SlotConveyor* CoffeeItem::Slot() const {
  plat::GameObject* slotObject = parent_.Get();
  return slotObject ? slotObject->GetComponent<Qorv::Tazzle::SlotConveyor>() : nullptr;
}

// counted_ is set only when the board knows the colour, so each count added is later taken off
// once. Setting the same id again nets to zero. An id without a matching mesh keeps the old mesh.
void CoffeeItem::SetID(int32_t id) {
  LevelManager* board = Board();
  // A cup recoloured while alive moves its live count to the new colour.
  if (counted_ && board) {
    if (ColorPickElement* old = board->FindColor(_id)) old->currentCount -= 1;
  }
  _id = id;
  const int32_t look = LookIndex(id);
  for (const auto& filterRef : meshFilters) {
    plat::MeshFilter* filter = filterRef.Get();
    if (filter && look >= 0 && static_cast<size_t>(look) < meshCollection.size())
      filter->SetSharedMesh(meshCollection[static_cast<size_t>(look)]);
  }
  counted_ = false;
  if (board) {
    if (ColorPickElement* color = board->FindColor(id)) {
      color->currentCount += 1;
      counted_ = true;
    }
  }
}

void CoffeeItem::PlaceOnPath(float t) {
  // The spline may be asked for before Start has run, so it is fetched on first use.
  if (!spline_) TakeSpline();
  plat::SplineComponent* path = spline_.Get();
  if (!path) return;
  transform().SetPosition(path->Evaluate(t) + kPathOffset);
}

// Time grows with distance, since the tween is speed based. Without a slot the method returns at
// once and the callback is neither kept nor run.
void CoffeeItem::BackHome(float delay, std::function<void()> completeCallBack) {
  Qorv::Tazzle::SlotConveyor* slot = Slot();
  if (!slot) return;
  if (!spline_) TakeSpline();
  // Must come before the new callback is stored: it runs whatever callback is held, and would
  // otherwise report the new slide as done before it began.
  StopBackHome();
  plat::Ref<Qorv::Tazzle::SlotConveyor> slotRef(slot);
  back_home_completion_ = std::move(completeCallBack);
  back_home_ = plat::Tweens::FloatTo([this] { return CurrentDistance; },
                                     [this, slotRef](float v) {
                                       // `move` follows the position on the path, while
                                       // CurrentDistance takes the slot's value from the first
                                       // step on.
                                       move = v;
                                       PlaceOnPath(v);
                                       if (auto* s = slotRef.Get()) CurrentDistance = s->CurrentDistance();
                                     },
                                     slot->CurrentDistance(), kBackHomeSpeed)
                   .SetSpeedBased()
                   .SetEase(plat::Ease::Linear)
                   .SetDelay(delay)
                   .SetTarget(transform())
                   .SetId(transform().GetInstanceID())
                   .OnComplete([this] {
                     // The callback is taken out of the member before it runs, so it runs once at
                     // most and may itself start another BackHome.
                     if (auto done = std::exchange(back_home_completion_, {})) done();
                   });
}

// Cutting a slide short still runs its callback, so whoever waits for the cup is not left waiting.
void CoffeeItem::StopBackHome() {
  if (back_home_.IsActive()) back_home_.Kill();
  back_home_ = {};
  if (auto done = std::exchange(back_home_completion_, {})) done();
}

void CoffeeItem::BackHomeNext() {
  Qorv::Tazzle::SlotConveyor* slot = Slot();
  if (!slot) return;
  if (!spline_) TakeSpline();
  LevelManager* board = Board();
  // A cup that is already sliding is in the counts. Calling again replaces its tween but adds
  // nothing, so the one completion at the end balances them.
  if (!IsMoving) {
    LevelManager::countMove += 1;
    if (board) {
      board->SetDirtyCheck(board->DirtyCheck() + 1);
      board->IsMoving += 1;
    }
  }
  IsMoving = true;
  StopBackHome();
  plat::Tweens::Kill(transform());

  plat::Ref<Qorv::Tazzle::SlotConveyor> slotRef(slot);
  plat::Tweens::FloatTo([this] { return CurrentDistance; },
                        [this](float v) {
                          move = v;
                          PlaceOnPath(v);
                        },
                        slot->CurrentDistance(), kBackHomeNextTime)
      .SetEase(plat::Ease::Linear)
      .SetTarget(transform())
      .SetId(plat::TweenId::Of(transform()))
      .OnComplete([this, slotRef] {
        LevelManager* lm = Board();
        if (lm) lm->IsMoving -= 1;
        LevelManager::countMove -= 1;
        IsMoving = false;
        // With three cups sliding the count goes 2, 1, 0 and the check runs at the third arrival.
        // This cup's DirtyCheck share is released only after that check.
        if (LevelManager::countMove <= 0 && lm) lm->CheckFill();
        if (auto* s = slotRef.Get()) CurrentDistance = s->CurrentDistance();
        if (lm) lm->SetDirtyCheck(lm->DirtyCheck() - 1);
      });
}

void CoffeeItem::StartJump() {
  if (plat::FeedbackPlayer* player = jumpPlayer.Get()) player->PlayFeedbacks();
}

void CoffeeItem::OnEnable() {
  // A cup that has been in a box was shrunk and squashed there, so its size on the line is
  // restored.
  transform().SetLocalScale(plat::Vec3::One() * kScaleOnLine);
  if (IsMoving) {
    // Back from the pool in the middle of a slide that never ended: take it
    // off the board's counts.
    plat::Tweens::Kill(transform());
    if (LevelManager* board = Board()) {
      board->SetDirtyCheck(board->DirtyCheck() - 1);
      board->IsMoving -= 1;
    }
    LevelManager::countMove -= 1;
  }
  IsMoving = false;
}

// Unlike StopBackHome, this drops the callback without running it.
void CoffeeItem::OnDisable() {
  plat::Tweens::Kill(plat::TweenId(transform().GetInstanceID()));
  back_home_ = {};
  back_home_completion_ = {};
}

// Until a new parent is set Slot() finds nothing, so a reused cup cannot slide to its former slot.
void CoffeeItem::OnSpawned() { parent_.Reset(); }

// Clearing counted_ keeps the next SetID from taking the cup off its old colour a second time.
void CoffeeItem::OnDespawned() {
  if (counted_) {
    if (LevelManager* board = Board()) {
      if (ColorPickElement* color = board->FindColor(_id)) color->currentCount -= 1;
    }
    counted_ = false;
  }
}

}  // namespace Qorv::Tazzle
