/*
 * Drives a target rectangle from the live transforms of two reference rectangles. They are read
 * again on each call, so references that move are followed. The factor is used unclamped, and
 * every write goes through a setter that ignores a missing target.
 */
#include "framework/ui/tween_rect_transform.h"

#include "platform/scene/transform.h"

namespace VeltoEngine::UI {

void TweenRectTransform::Interpolate(float factor) {
  const plat::RectTransform* a = from.Get();
  const plat::RectTransform* b = to.Get();
  if (!a || !b || !target) return;
  // Local positions are blended as plain numbers, without converting between parents; from x 0 to
  // x 100, factor 1.2 gives 120.
  if (togglePosition) SetCurrentPosition(a->transform().localPosition() + (b->transform().localPosition() - a->transform().localPosition()) * factor);
  if (toggleRotation) SetCurrentRotation(plat::Quat::SlerpUnclamped(a->transform().rotation(), b->transform().rotation(), factor));
  if (toggleLocalScale) SetCurrentLocalScale(a->transform().localScale() + (b->transform().localScale() - a->transform().localScale()) * factor);
}

plat::Vec3 TweenRectTransform::currentPosition() const { return target ? target->transform().localPosition() : plat::Vec3{}; }
void TweenRectTransform::SetCurrentPosition(plat::Vec3 value) {
  if (target) target->transform().SetLocalPosition(value);
}
plat::Quat TweenRectTransform::currentRotation() const {
  return target ? target->transform().rotation() : plat::Quat::Identity();
}
void TweenRectTransform::SetCurrentRotation(plat::Quat value) {
  if (target) target->transform().SetRotation(value);
}
plat::Vec3 TweenRectTransform::currentLocalScale() const {
  return target ? target->transform().localScale() : plat::Vec3::One();
}
void TweenRectTransform::SetCurrentLocalScale(plat::Vec3 value) {
  if (target) target->transform().SetLocalScale(value);
}

}  // namespace VeltoEngine::UI
