#pragma once
// Layout of a UI object inside its parent's rectangle, the way UI scenes are
// authored: anchors (fractions of the parent rect), a pivot (fraction of its
// own rect), a size delta, and the anchored position of the pivot from the
// anchors' reference point. It drives the object's Transform: the anchored
// position is the transform's local x, y, and a change of any rect keeps
// every child at its anchored position. Under a screen-space canvas world
// space is screen pixels (origin bottom-left, y up), so the world corners
// are screen corners.
#include <array>
#include <optional>

#include "platform/math/vector.h"
#include "platform/scene/component.h"
#include "platform/ui/rect.h"

namespace plat {

enum class RectAxis { Horizontal, Vertical };

class RectTransform final : public Component {
 public:
  Vec2 anchorMin() const { return anchor_min_; }
  void SetAnchorMin(Vec2 v);
  Vec2 anchorMax() const { return anchor_max_; }
  void SetAnchorMax(Vec2 v);
  Vec2 pivot() const { return pivot_; }
  void SetPivot(Vec2 v);
  Vec2 sizeDelta() const { return size_delta_; }
  void SetSizeDelta(Vec2 v);
  Vec2 anchoredPosition() const;
  void SetAnchoredPosition(Vec2 v);
  // Lower-left and upper-right corners relative to their anchors.
  Vec2 offsetMin() const;
  void SetOffsetMin(Vec2 v);
  Vec2 offsetMax() const;
  void SetOffsetMax(Vec2 v);
  // Sets the rect's size along one axis, keeping the anchors.
  void SetSizeWithCurrentAnchors(RectAxis axis, float size);

  // In local space, the pivot at the origin.
  Rect rect() const;
  // Size of the parent's rect; zero when the parent has no rect transform.
  Vec2 parentSize() const;
  // Bottom-left, top-left, top-right, bottom-right.
  std::array<Vec3, 4> GetWorldCorners() const;
  // Where a screen point lies in the rect, (0, 0) at the bottom-left corner
  // and (1, 1) at the top-right; nothing when the rect has no area on screen.
  std::optional<Vec2> NormalizedPointInRect(Vec2 screen_point) const;
  bool ContainsScreenPoint(Vec2 screen_point) const;

  // The rect transform of `component`'s object, added when missing.
  static RectTransform& Of(Component& component);

 private:
  Rect ParentRect() const;
  Vec2 AnchorReference(const Rect& parent) const;
  // Runs a change of this rect's fields while this object and its whole
  // subtree keep their anchored positions.
  template <typename Fn>
  void ChangeGeometry(Fn&& change);

  Vec2 anchor_min_{0.5f, 0.5f};
  Vec2 anchor_max_{0.5f, 0.5f};
  Vec2 pivot_{0.5f, 0.5f};
  Vec2 size_delta_{100, 100};
};

}  // namespace plat
