/*
 * Lets a tween player animate the scale, alpha or anchored position of the track's own object.
 * Each Interpolate blends the start with destiny() and passes the result to SetCurrent, while
 * current() reads the live value back. The canvas group and the rect are looked up on each call
 * and not cached, so one added later is picked up.
 */
#include "framework/ui/tween_tracks.h"

#include "platform/scene/game_object.h"
#include "platform/scene/transform.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/rect_transform.h"

namespace VeltoEngine::UI {
namespace {

template <typename T>
T Lerp(T from, T to, float factor) {
  // Not clamped: from 0 to 10, a factor of 1.1 gives 11.
  return from + (to - from) * factor;
}

}  // namespace

void TweenLocalScale::Interpolate(float factor) { SetCurrent(Lerp(from, destiny(), factor)); }
plat::Vec3 TweenLocalScale::current() const { return transform().localScale(); }
void TweenLocalScale::SetCurrent(plat::Vec3 value) { transform().SetLocalScale(value); }

void TweenCanvasGroupAlpha::Interpolate(float factor) { SetCurrent(Lerp(from, destiny(), factor)); }
float TweenCanvasGroupAlpha::current() const {
  const auto* group = gameObject().GetComponent<plat::CanvasGroup>();
  return group ? group->alpha() : 1.0f;
}
void TweenCanvasGroupAlpha::SetCurrent(float value) {
  if (auto* group = gameObject().GetComponent<plat::CanvasGroup>()) group->SetAlpha(value);
}

void TweenAnchoredPosition::Interpolate(float factor) { SetCurrent(Lerp(from, destiny(), factor)); }
plat::Vec2 TweenAnchoredPosition::current() const {
  const auto* rect = gameObject().GetComponent<plat::RectTransform>();
  return rect ? rect->anchoredPosition() : plat::Vec2{};
}
void TweenAnchoredPosition::SetCurrent(plat::Vec2 value) {
  plat::RectTransform::Of(*this).SetAnchoredPosition(value);
}

}  // namespace VeltoEngine::UI
