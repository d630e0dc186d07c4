/*
 * Measures and moves scrolled content in the viewport's local space. Bounds gives both rects in
 * that space, normalizedPosition turns them into a fraction per axis, and SetAxis inverts that
 * formula to find how far to shift the content. Nothing is cached, so each call reflects the
 * current transforms.
 */
#include "platform/ui/scroll_rect.h"

#include <algorithm>

#include "platform/scene/transform.h"

namespace plat {

RectTransform* ScrollRect::viewport() const {
  if (RectTransform* v = viewport_.Get()) return v;
  return GetComponent<RectTransform>();
}

bool ScrollRect::Bounds(Rect& content, Rect& view) const {
  RectTransform* c = content_.Get();
  RectTransform* v = viewport();
  if (!c || !v) return false;
  view = v->rect();
  Vec2 lo{1e30f, 1e30f};
  Vec2 hi{-1e30f, -1e30f};
  // The content may be scaled or rotated relative to the viewport, so the box around all four
  // converted corners is used.
  for (const Vec3& corner : c->GetWorldCorners()) {
    const Vec3 p = v->transform().InverseTransformPoint(corner);
    lo = {std::min(lo.x, p.x), std::min(lo.y, p.y)};
    hi = {std::max(hi.x, p.x), std::max(hi.y, p.y)};
  }
  content = Rect::MinMaxRect(lo.x, lo.y, hi.x, hi.y);
  return true;
}

Vec2 ScrollRect::normalizedPosition() const {
  Rect content, view;
  if (!Bounds(content, view)) return {};
  auto axis = [](float content_min, float content_size, float view_min, float view_size) {
    const float hidden = content_size - view_size;
    // Content no larger than the view has nothing to scroll; returning here also avoids dividing
    // by zero.
    if (hidden <= 0) return view_min > content_min ? 1.0f : 0.0f;
    return (view_min - content_min) / hidden;
  };
  return {axis(content.x, content.width, view.x, view.width), axis(content.y, content.height, view.y, view.height)};
}

void ScrollRect::SetAxis(int axis, float value) {
  Rect content, view;
  if (!Bounds(content, view)) return;
  const float content_min = axis == 0 ? content.x : content.y;
  const float hidden = axis == 0 ? content.width - view.width : content.height - view.height;
  const float view_min = axis == 0 ? view.x : view.y;
  // With content from -50 to 250 and a view from 50 to 150, 200 is hidden and the position is 0.5.
  // Asking for 0.25 gives 50 - 50 + 50 = 50, which moves the content's minimum to 0.
  const float shift = view_min - value * hidden - content_min;
  if (shift == 0) return;
  // Move the content by `shift` along the axis of the viewport's space.
  RectTransform* v = viewport();
  const Vec3 world_shift = v->transform().TransformVector(axis == 0 ? Vec3{shift, 0, 0} : Vec3{0, shift, 0});
  Transform& t = content_->transform();
  t.SetPosition(t.position() + world_shift);
}

void ScrollRect::SetNormalizedPosition(Vec2 position) {
  const Vec2 before = normalizedPosition();
  SetAxis(0, position.x);
  SetAxis(1, position.y);
  // Listeners get the position measured after the move, not the one requested.
  if (normalizedPosition() != before) on_value_changed_.Invoke(normalizedPosition());
}

void ScrollRect::SetHorizontalNormalizedPosition(float v) { SetNormalizedPosition({v, verticalNormalizedPosition()}); }

void ScrollRect::SetVerticalNormalizedPosition(float v) { SetNormalizedPosition({horizontalNormalizedPosition(), v}); }

}  // namespace plat
