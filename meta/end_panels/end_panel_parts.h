#pragma once
// Pieces both games' end-panel layouts are built from, over each game's own
// panel classes: a button bound to its panel, and the win panel's claim.
#include <string>

#include "framework/ui/ui_build.h"
#include "platform/fx/feedback_player.h"
#include "platform/fx/feedback_steps.h"
#include "platform/scene/game_object.h"
#include "platform/ui/button.h"

namespace Qorv::Tazzle {

// The coins' flight starts with the claim, the star's this much later.
inline constexpr float kClaimStarDelay = 0.3f;

// A button on `parent` whose click runs `action` on `panel` while the panel lives.
template <typename Panel, typename Action>
plat::Button& BindButton(plat::GameObject& parent, const std::string& name, plat::Vec2 at, plat::Vec2 size,
                              const std::string& label, Panel& panel, Action action) {
  return VeltoEngine::UI::AddButton(parent, name, at, size, label, [self = plat::Ref<Panel>(&panel), action] {
    if (Panel* p = self.Get()) action(*p);
  });
}

// The win panel's claim sequence on `holder`: its `StartCash`, then its
// `StartStar` after `kClaimStarDelay`, while the panel lives.
template <typename Panel>
plat::FeedbackPlayer& AddClaimSequence(plat::GameObject& holder, Panel& panel) {
  auto* claim = holder.AddComponent<plat::FeedbackPlayer>();
  const plat::Ref<Panel> self(&panel);
  claim->AddStep<plat::CallbackStep>([self] {
    if (Panel* p = self.Get()) p->StartCash();
  });
  claim->AddStep<plat::CallbackStep>([self] {
    if (Panel* p = self.Get()) p->StartStar();
  }).SetDelay(kClaimStarDelay);
  return *claim;
}

}  // namespace Qorv::Tazzle
