/*
 * Shows a brief notice and takes it down again: TriggerPop activates the text object and starts
 * its tweens, and the end of that chain deactivates it, which is also the state OnEnable sets.
 */
#include "meta/end_panels/not_enough_cash.h"

#include "platform/scene/game_object.h"
#include "platform/scene/transform.h"
#include "platform/tween/tweens.h"

namespace Qorv::Tazzle {

void NotEnoughCash::OnEnable() {
  if (plat::GameObject* text = textGO.Get()) text->SetActive(false);
}

bool NotEnoughCash::Showing() const {
  const plat::GameObject* text = textGO.Get();
  return text && text->activeSelf();
}

void NotEnoughCash::TriggerPop() {
  plat::GameObject* text = textGO.Get();
  if (!text) return;
  text->SetActive(true);
  plat::Transform& t = text->transform();
  // Tweens left from an earlier pop would fight the reset below and could hide the restarted
  // notice.
  plat::Tweens::Kill(t);
  t.SetLocalScale({0, 0, 0});
  t.SetLocalPosition({0, 0, 0});
  plat::Tweens::Scale(t, 1.0f, kPopSeconds).SetEase(plat::Ease::OutBack);
  const plat::Ref<plat::GameObject> target(text);
  // The shrink waits for the rise, so the notice lasts about 1.0 + 0.2 s; the object may be
  // destroyed meanwhile, hence the checks.
  plat::Tweens::MoveLocal(t, {0, kRise, 0}, kRiseSeconds).OnComplete([target] {
    plat::GameObject* object = target.Get();
    if (!object) return;
    plat::Tweens::Scale(object->transform(), 0.0f, kPopSeconds).SetEase(plat::Ease::InBack).OnComplete([target] {
      if (plat::GameObject* o = target.Get()) o->SetActive(false);
    });
  });
}

}  // namespace Qorv::Tazzle
