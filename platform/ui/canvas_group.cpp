#include "platform/ui/canvas_group.h"

#include "platform/math/mathf.h"
#include "platform/scene/game_object.h"

namespace plat {
namespace {

// Calls fn for each active and enabled group from `object` up, until a group
// that ignores its parents (included) or fn returns false.
template <typename Fn>
void ForEachGroup(const GameObject& object, Fn&& fn) {
  for (const GameObject* g = &object; g; g = g->ParentObject())
    for (CanvasGroup* group : g->GetComponents<CanvasGroup>()) {
      if (!group->IsActiveAndEnabled()) continue;
      if (!fn(*group) || group->ignoreParentGroups()) return;
    }
}

}  // namespace

void CanvasGroup::SetAlpha(float alpha) { alpha_ = Mathf::Clamp01(alpha); }

float CanvasGroup::CombinedAlpha(const GameObject& object) {
  float alpha = 1;
  ForEachGroup(object, [&](const CanvasGroup& g) {
    alpha *= g.alpha();
    return true;
  });
  return alpha;
}

bool CanvasGroup::AllowsInteraction(const GameObject& object) {
  bool allowed = true;
  ForEachGroup(object, [&](const CanvasGroup& g) { return allowed = g.interactable(); });
  return allowed;
}

bool CanvasGroup::AllowsRaycasts(const GameObject& object) {
  bool allowed = true;
  ForEachGroup(object, [&](const CanvasGroup& g) { return allowed = g.blocksRaycasts(); });
  return allowed;
}

}  // namespace plat
