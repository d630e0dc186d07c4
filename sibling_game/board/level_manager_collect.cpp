// Where a clearing pack's items go: to the goal of their type, or into a
// closing box that carries them off the board.
#include <string>

#include "platform/camera/camera.h"
#include "platform/fx/feedback_player.h"
#include "platform/fx/spring_animator.h"
#include "platform/render/animator.h"
#include "platform/render/renderer.h"
#include "platform/scene/game_object.h"
#include "platform/scene/transform.h"
#include "platform/tween/tweens.h"
#include "platform/world/world.h"
#include "sibling_game/board/level_manager.h"
#include "sibling_game/elements/box_close.h"
#include "sibling_game/elements/grid_component.h"
#include "sibling_game/elements/item_object.h"
#include "sibling_game/elements/pack_object.h"

namespace Qorv::Loftra {
namespace {

constexpr int32_t kScoreCap = 100;
constexpr float kGoalDepth = 90;
constexpr float kBoxRise = 2;
constexpr float kBoxShowDelay = 0.5f;
constexpr float kBoxTravel = 10;
constexpr float kBoxTravelTime = 1;
constexpr float kBoxTravelDelay = 0.5f;

// Only the drawing is switched; the object stays active, so its slots can take items while it is
// unseen.
void ShowRenderers(plat::GameObject& object, bool shown) {
  for (plat::Renderer* renderer : object.GetComponentsInChildren<plat::Renderer>(true)) renderer->SetEnabled(shown);
}

}  // namespace

// The result points into the list of goals in progress, so it must not be kept once that list
// changes. Null means no goal wants this type.
RequireDataInstanced* LevelManager::GoalFor(int32_t type) {
  for (RequireDataInstanced& goal : currentRequire())
    if (goal.Require.type == type) return &goal;
  return nullptr;
}

// Called once per item of a clearing pack. Slot 5 is the last of the six, so the score trail and
// the blast around the cell are tied to that one item and not repeated for the others.
void LevelManager::Collect(ItemObject& item, int32_t index, GridComponent* grid) {
  PackObject* pack = item.Parent.pack.Get();
  const int32_t packId = pack ? pack->GetInstanceID() : 0;
  const RequireDataInstanced* goal = GoalFor(item.Index);

  if (index == 5 && playerDataVariable && playerDataVariable->Value().score < kScoreCap && trailScore && grid)
    SendScoreTrail(grid->transform().position());

  const bool boxOpen = pack && boxPool.contains(packId);
  // An item goes to the box when no goal wants its type, the goal is already full (6 of 6, say),
  // the goal is held by another cell, or its pack has a box open. The last case keeps the rest of
  // a pack together once one item has been boxed. The route is settled before ExplosionAround
  // runs, so it rests on the goal as it stood before the blast.
  const bool toBox = !goal || goal->currentCount >= goal->Require.count ||
                     (goal->GridFull && goal->GridFull.Get() != grid) || boxOpen;
  if (index == 5 && grid) ExplosionAround(*grid);
  if (!toBox) {
    // Detached from the pack first, so that whatever happens to the pack no longer moves the item.
    item.transform().SetParent(nullptr, true);
    plat::Vec3 target = item.transform().position();
    if (plat::Camera* camera = Camera.Get()) {
      // Going through screen space changes the depth to kGoalDepth while the item stays at the
      // same point on the screen.
      plat::Vec3 screen = camera->WorldToScreenPoint(target);
      screen.z = kGoalDepth;
      target = camera->ScreenToWorldPoint(screen);
    }
    target.y += 1;
    plat::Tweens::Move(item.transform(), target, 0.3f).SetEase(plat::Ease::OutBack);
    item.Collect();
    return;
  }

  // The first item to need a box opens one for its pack (slot 0 does unless it went to a goal).
  BoxClose* box = boxOpen ? boxPool[packId].Get() : OpenBox(pack, packId);
  plat::GameObject* anchor = nullptr;
  if (box && index >= 0 && static_cast<size_t>(index) < box->slots.size())
    anchor = box->slots[static_cast<size_t>(index)].Get();
  // With no box or no anchor for this slot the item stays where it is, but CollectBox still runs.
  if (anchor) {
    item.transform().SetParent(&anchor->transform(), true);
    plat::Tweens::Jump(item.transform(), anchor->transform().position(), 1, 1, 0.4f);
  }
  item.CollectBox();
}

// The whole show takes about 2 seconds: 0.5 hidden, 0.5 waiting in view, then 1 of travel. The
// callbacks hold a Ref and not a plain pointer, since the box may be destroyed before they run.
BoxClose* LevelManager::OpenBox(PackObject* pack, int32_t packId) {
  if (!boxClose) return nullptr;
  const plat::Vec3 at = (pack ? pack->transform().position() : plat::Vec3::Zero()) + plat::Vec3{0, kBoxRise, 0};
  plat::GameObject* object = plat::Instantiate(boxClose, &transform());
  object->transform().SetPosition(at);
  object->transform().SetRotation(plat::Quat::Identity());
  BoxClose* box = object->GetComponent<BoxClose>();
  if (!box) box = object->AddComponent<BoxClose>();
  // Registered while still hidden, so the pack's next items find this box and do not open a second
  // one.
  boxPool[packId] = box;
  ShowRenderers(*object, false);
  const plat::Ref<BoxClose> ref = box;
  // The box leaves across the middle of the board: from x = 3 it flies to -7, from x = -2 to 8.
  const float shift = at.x >= 0 ? -kBoxTravel : kBoxTravel;
  plat::Sequence show = plat::Tweens::NewSequence();
  show.SetTarget(object->transform());
  show.AppendInterval(kBoxShowDelay);
  show.AppendCallback([ref, shift, packId] {
    BoxClose* shown = ref.Get();
    if (!shown) return;
    ShowRenderers(shown->gameObject(), true);
    if (plat::Animator* animator = shown->gameObject().GetComponentInChildren<plat::Animator>())
      animator->SetTrigger("Start");
    shown->StartFly();
    plat::Tweens::Move(shown->transform(), shown->transform().position() + plat::Vec3{shift, 0, 0}, kBoxTravelTime)
        .SetEase(plat::Ease::InBack)
        .SetDelay(kBoxTravelDelay)
        .OnComplete([ref, packId] {
          LevelManager* board = LevelManager::InstanceRaw();
          // Erased even when the box itself is already gone, so that a later pack with the same
          // identity opens a new box.
          if (board) board->boxPool.erase(packId);
          BoxClose* gone = ref.Get();
          if (!gone) return;
          // The items were parented to the box's anchors, so they are found beneath it; each gets
          // its own DestroyItem before the box goes.
          for (ItemObject* inside : gone->gameObject().GetComponentsInChildren<ItemObject>(true)) inside->DestroyItem();
          plat::Destroy(&gone->gameObject());
        });
  });
  return box;
}

// The point is added on landing, not at launch. Without a score object the trail jumps on the spot
// and still counts.
void LevelManager::SendScoreTrail(plat::Vec3 from) {
  plat::GameObject* trail = plat::Instantiate(trailScore, nullptr);
  trail->transform().SetPosition(from);
  plat::GameObject* target = scoreObject.Get();
  const plat::Vec3 to = target ? target->transform().position() : from;
  const plat::Ref<plat::GameObject> ref = trail;
  const plat::Ref<LevelManager> self = this;
  plat::Tweens::Jump(trail->transform(), to, 5, 1, 1).SetEase(plat::Ease::Linear).OnComplete([self, ref] {
    LevelManager* board = self.Get();
    if (!board) return;
    // Trails in flight when the score reached its cap add nothing.
    const auto& record = board->playerDataVariable;
    if (record && record->Value().score < kScoreCap) {
      ++record->MutableValue().score;
      record->Raise();
    }
    if (plat::GameObject* score = board->scoreObject.Get()) {
      for (plat::FeedbackPlayer* player : score->GetComponentsInChildren<plat::FeedbackPlayer>(true)) {
        player->PlayFeedbacks();
        // Only the first feedback player found is played.
        break;
      }
      if (plat::SpringAnimator* spring = score->GetComponent<plat::SpringAnimator>())
        spring->AddScaleVelocity({3, 3, 0});
    }
    if (plat::GameObject* done = ref.Get()) plat::Destroy(done);
  });
}

}  // namespace Qorv::Loftra
