/*
 * Runs the lock of a bar slot and passes its box reference and feedback on. While the slot is
 * locked and the game has not ended, Update casts this frame's press as a ray, and a hit on the
 * slot's own object sends the message that asks for a rewarded ad. The reward ends in Unlock,
 * which opens the slot and tells the rest of the game.
 */
#include "board/elements/slot_bar.h"

#include "board/board_events.h"
#include "board/board_pointer.h"
#include "board/level_manager.h"
#include "board/elements/box_coffee_behavior.h"
#include "platform/events/event_bus.h"
#include "platform/fx/feedback_player.h"
#include "platform/physics/raycast_hit.h"
#include "platform/spline/spline_component.h"
#include "services/ads/ads_manager_api.h"
#include "services/analytics/app_event_tracker.h"

namespace Qorv::Tazzle {
namespace {

void Play(const plat::Ref<plat::FeedbackPlayer>& player) {
  if (plat::FeedbackPlayer* p = player.Get()) p->PlayFeedbacks();
}

}  // namespace

Qorv::Tazzle::BoxCoffeeBehavior* SlotBar::BoxCoffeeBehavior() const { return box_.Get(); }

void SlotBar::SetBoxCoffeeBehavior(Qorv::Tazzle::BoxCoffeeBehavior* box) { box_ = box; }

plat::SplineComponent* SlotBar::ExitPath() const { return spline.Get(); }

void SlotBar::Awake() { DefineOperation("OnMouseDownCustom", [this] { OnMouseDownCustom(); }); }

void SlotBar::Start() { UpdateView(); }

void SlotBar::UpdateView() {
  if (plat::GameObject* cover = adsLayer.Get()) cover->SetActive(IsLock);
}

void SlotBar::Update() {
  if (LevelManager::IsEndGame() || !IsLock) return;
  const std::optional<plat::Vec2> press = PressThisFrame();
  if (!press || IsPointerOverUI(*press)) return;
  const std::optional<plat::RaycastHit> hit = TapRay(*press, maskBar);
  // A ray that hits nothing leaves null, which never equals this slot's address, so no message is
  // sent.
  plat::GameObject* hitObject = hit ? hit->gameObject() : nullptr;
  if (hitObject == &gameObject()) hitObject->SendMessage("OnMouseDownCustom");
}

void SlotBar::OnMouseDownCustom() {
  if (!IsLock) return;
  // The ad can outlast the slot, so the callback looks the slot up again through a reference
  // instead of holding a bare pointer.
  plat::Ref<SlotBar> self(this);
  ADSManagerAPI::ShowRewardADS(
      [self] {
        if (SlotBar* slot = self.Get()) slot->Unlock();
      },
      kAdPlacement);
}

void SlotBar::Unlock() {
  // A second reward for a slot an earlier one already opened changes nothing.
  if (!IsLock) return;
  // The lock is cleared first, so that UpdateView hides the cover and listeners of the event find
  // the slot open.
  IsLock = false;
  UpdateView();
  plat::EventBus::Raise(UnlockAdsSlotEvent{});
  AppEventTracker::UseBooster(kUnlockBoosterName, true);
}

void SlotBar::Collect() { Play(collectPlayer); }

void SlotBar::Place() { Play(dropPlayer); }

}  // namespace Qorv::Tazzle
