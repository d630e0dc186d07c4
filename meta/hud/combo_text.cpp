/*
 * Animates a combo text once and then destroys its object, using a single tween sequence built on
 * enabling.
 */
#include "meta/hud/combo_text.h"

#include "platform/scene/game_object.h"
#include "platform/tween/tweens.h"
#include "platform/ui/canvas_group.h"
#include "platform/world/world.h"

namespace Qorv::Tazzle {

void ComboText::OnEnable() {
  plat::Transform& t = transform();
  auto* group = gameObject().GetOrAddComponent<plat::CanvasGroup>();
  // Full alpha and half scale are the starting state the sequence assumes.
  group->SetAlpha(1);
  t.SetLocalScale({0.5f, 0.5f, 1});
  const plat::Ref<plat::CanvasGroup> fade(group);
  const plat::Ref<plat::GameObject> self(&gameObject());
  // The steps run in turn: growing until 0.15 s, holding until 0.85 s, fading until 1.2 s, then
  // removal. The lambdas hold Refs because the object may be destroyed earlier.
  plat::Tweens::NewSequence()
      .Append(plat::Tweens::Scale(t, {1, 1, 1}, kPopSeconds).SetEase(plat::Ease::OutBack))
      .AppendInterval(kHoldSeconds)
      .Append(plat::Tweens::FloatTo([fade] { return fade ? fade->alpha() : 0.0f; },
                                    [fade](float a) {
                                      if (plat::CanvasGroup* g = fade.Get()) g->SetAlpha(a);
                                    },
                                    0, kFadeSeconds))
      .AppendCallback([self] {
        if (plat::GameObject* object = self.Get()) plat::Destroy(object);
      })
      .SetTarget(gameObject());
}

}  // namespace Qorv::Tazzle
