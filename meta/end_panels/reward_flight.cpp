/*
 * Sends reward icons to a counter. Play schedules one delayed Launch per icon, and each Launch
 * creates an image, tweens it and reports its landing through onArrive.
 */
#include "meta/end_panels/reward_flight.h"

#include "framework/ui/ui_build.h"
#include "platform/scene/game_object.h"
#include "platform/scene/transform.h"
#include "platform/tween/tweens.h"
#include "platform/ui/image.h"
#include "platform/world/world.h"

namespace Qorv::Tazzle {

void RewardFlight::Play() {
  for (int i = 0; i < count; ++i) {
    const plat::Ref<RewardFlight> self(this);
    // With the defaults the icons leave at 0, 0.12, 0.24, 0.36 and 0.48 s, and the last lands at
    // 1.28 s.
    plat::Tweens::NewSequence().AppendInterval(interval * static_cast<float>(i)).AppendCallback([self] {
      if (RewardFlight* flight = self.Get()) flight->Launch();
    }).SetTarget(gameObject());
  }
}

void RewardFlight::Launch() {
  plat::Image& icon = VeltoEngine::UI::AddImage(gameObject(), "Flying", {0, 0}, iconSize, color);
  icon.SetRaycastTarget(false);
  plat::GameObject& object = icon.gameObject();
  // Without a target the tween still takes its full time, so onArrive is still called and no
  // reward is skipped.
  const plat::Vec3 to = target ? target->transform().position() : object.transform().position();
  ++in_flight_;
  const plat::Ref<RewardFlight> self(this);
  const plat::Ref<plat::GameObject> flying(&object);
  plat::Tweens::Move(object.transform(), to, flightSeconds).SetEase(plat::Ease::InQuad).OnComplete([self, flying] {
    // The icon is removed before the owner is checked, so it goes even if this component is
    // already gone.
    if (plat::GameObject* o = flying.Get()) plat::Destroy(o);
    RewardFlight* flight = self.Get();
    if (!flight) return;
    --flight->in_flight_;
    if (flight->onArrive) flight->onArrive();
  });
}

}  // namespace Qorv::Tazzle
