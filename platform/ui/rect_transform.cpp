/*
 * Computes a UI rect from its anchors, pivot and size delta, and keeps the object's Transform in
 * step. The anchored position is not stored: it is read back as the local position minus a
 * reference point that depends on the anchors, the pivot and the parent's rect. Changing any of
 * those would therefore shift it, so the geometry setters go through ChangeGeometry, which records
 * the subtree's anchored positions first and writes them back afterwards. World corners and the
 * screen-point tests build on the same rect.
 */
#include "platform/ui/rect_transform.h"

#include <cmath>
#include <utility>
#include <vector>

#include "platform/scene/game_object.h"
#include "platform/scene/transform.h"

namespace plat {
namespace {

void CollectSubtree(RectTransform& root, std::vector<std::pair<Ref<RectTransform>, Vec2>>& out) {
  out.emplace_back(&root, root.anchoredPosition());
  // The walk stops at a child without a rect transform. Objects below it see an empty parent rect,
  // so a change here cannot affect their anchored positions.
  for (Transform* child : root.transform().children())
    if (auto* rt = child->gameObject().GetComponent<RectTransform>()) CollectSubtree(*rt, out);
}

}  // namespace

RectTransform& RectTransform::Of(Component& component) {
  return *component.gameObject().GetOrAddComponent<RectTransform>();
}

Rect RectTransform::ParentRect() const {
  Transform* parent = transform().parent();
  if (!parent) return {};
  const auto* rt = parent->gameObject().GetComponent<RectTransform>();
  return rt ? rt->rect() : Rect{};
}

Vec2 RectTransform::parentSize() const { return ParentRect().size(); }

// The point between the two anchors at the pivot's fraction, in the parent's local space. With
// parent x -100 and width 200, anchors 0 and 0.5 lie at -100 and 0, and pivot 0.5 gives -50.
Vec2 RectTransform::AnchorReference(const Rect& parent) const {
  const Vec2 lo{parent.x + anchor_min_.x * parent.width, parent.y + anchor_min_.y * parent.height};
  const Vec2 hi{parent.x + anchor_max_.x * parent.width, parent.y + anchor_max_.y * parent.height};
  return {lo.x + (hi.x - lo.x) * pivot_.x, lo.y + (hi.y - lo.y) * pivot_.y};
}

Rect RectTransform::rect() const {
  const Vec2 parent = parentSize();
  // The size delta is added to the span between the anchors: anchors 0 and 1 in a parent 200 wide
  // with delta -20 give width 180, and pivot 0.5 puts the left edge at -90.
  const Vec2 size{(anchor_max_.x - anchor_min_.x) * parent.x + size_delta_.x,
                  (anchor_max_.y - anchor_min_.y) * parent.y + size_delta_.y};
  return {-pivot_.x * size.x, -pivot_.y * size.y, size.x, size.y};
}

Vec2 RectTransform::anchoredPosition() const {
  const Vec3 local = transform().localPosition();
  return Vec2{local.x, local.y} - AnchorReference(ParentRect());
}

void RectTransform::SetAnchoredPosition(Vec2 v) {
  const Vec2 p = AnchorReference(ParentRect()) + v;
  const Vec3 local = transform().localPosition();
  transform().SetLocalPosition({p.x, p.y, local.z});
}

template <typename Fn>
void RectTransform::ChangeGeometry(Fn&& change) {
  std::vector<std::pair<Ref<RectTransform>, Vec2>> kept;
  // Must come before the change, since anchored positions read afterwards would already use the
  // new fields.
  CollectSubtree(*this, kept);
  change();
  for (auto& [ref, anchored] : kept)
    if (RectTransform* rt = ref.Get()) rt->SetAnchoredPosition(anchored);
}

void RectTransform::SetAnchorMin(Vec2 v) {
  ChangeGeometry([&] { anchor_min_ = v; });
}
void RectTransform::SetAnchorMax(Vec2 v) {
  ChangeGeometry([&] { anchor_max_ = v; });
}
void RectTransform::SetPivot(Vec2 v) {
  ChangeGeometry([&] { pivot_ = v; });
}
void RectTransform::SetSizeDelta(Vec2 v) {
  ChangeGeometry([&] { size_delta_ = v; });
}

Vec2 RectTransform::offsetMin() const {
  const Vec2 a = anchoredPosition();
  return {a.x - size_delta_.x * pivot_.x, a.y - size_delta_.y * pivot_.y};
}

Vec2 RectTransform::offsetMax() const {
  const Vec2 a = anchoredPosition();
  return {a.x + size_delta_.x * (1 - pivot_.x), a.y + size_delta_.y * (1 - pivot_.y)};
}

void RectTransform::SetOffsetMin(Vec2 v) {
  const Vec2 offset = v - offsetMin();
  // The size shrinks by the offset and the pivot moves by the share on its far side, which leaves
  // offsetMax where it was. With size 100, pivot 0.5 and anchored position 0, moving the minimum
  // from -50 to -30 gives size 80 and position 10, so the maximum stays at 50.
  SetSizeDelta(size_delta_ - offset);
  SetAnchoredPosition(anchoredPosition() + Vec2{offset.x * (1 - pivot_.x), offset.y * (1 - pivot_.y)});
}

void RectTransform::SetOffsetMax(Vec2 v) {
  const Vec2 offset = v - offsetMax();
  SetSizeDelta(size_delta_ + offset);
  SetAnchoredPosition(anchoredPosition() + Vec2{offset.x * pivot_.x, offset.y * pivot_.y});
}

void RectTransform::SetSizeWithCurrentAnchors(RectAxis axis, float size) {
  const Vec2 parent = parentSize();
  Vec2 delta = size_delta_;
  if (axis == RectAxis::Horizontal) delta.x = size - parent.x * (anchor_max_.x - anchor_min_.x);
  else delta.y = size - parent.y * (anchor_max_.y - anchor_min_.y);
  SetSizeDelta(delta);
}

std::array<Vec3, 4> RectTransform::GetWorldCorners() const {
  const Rect r = rect();
  const Transform& t = transform();
  return {t.TransformPoint({r.xMin(), r.yMin(), 0}), t.TransformPoint({r.xMin(), r.yMax(), 0}),
          t.TransformPoint({r.xMax(), r.yMax(), 0}), t.TransformPoint({r.xMax(), r.yMin(), 0})};
}

std::optional<Vec2> RectTransform::NormalizedPointInRect(Vec2 screen_point) const {
  const auto c = GetWorldCorners();
  const Vec2 origin = c[0].xy();
  const Vec2 across = c[3].xy() - origin;  // bottom edge
  const Vec2 up = c[1].xy() - origin;      // left edge
  const float det = across.x * up.y - across.y * up.x;
  // The determinant is the signed area of the rect on screen; near zero, the division below would
  // be meaningless.
  if (std::fabs(det) < 1e-6f) return std::nullopt;
  const Vec2 d = screen_point - origin;
  // Solves d = across * u + up * v, so rotated rects work too. With across (200, 0), up (0, 50)
  // and d (50, 25), the result is (0.25, 0.5). Points outside give values beyond 0 to 1.
  return Vec2{(d.x * up.y - d.y * up.x) / det, (across.x * d.y - across.y * d.x) / det};
}

bool RectTransform::ContainsScreenPoint(Vec2 screen_point) const {
  const auto p = NormalizedPointInRect(screen_point);
  return p && p->x >= 0 && p->x <= 1 && p->y >= 0 && p->y <= 1;
}

}  // namespace plat
