#pragma once
// A scroll view: content larger than its viewport, moved so that a part of
// it shows. The normalized position is 0 at the content's left or bottom end
// and 1 at its right or top end, per axis.
#include "platform/math/vector.h"
#include "platform/scene/component.h"
#include "platform/ui/rect_transform.h"
#include "platform/events/scene_event.h"

namespace plat {

class ScrollRect final : public Component {
 public:
  RectTransform* content() const { return content_.Get(); }
  void SetContent(RectTransform* content) { content_ = content; }
  // The visible area; this object's rect when unset.
  RectTransform* viewport() const;
  void SetViewport(RectTransform* viewport) { viewport_ = viewport; }
  bool horizontal() const { return horizontal_; }
  void SetHorizontal(bool value) { horizontal_ = value; }
  bool vertical() const { return vertical_; }
  void SetVertical(bool value) { vertical_ = value; }

  Vec2 normalizedPosition() const;
  void SetNormalizedPosition(Vec2 position);
  float horizontalNormalizedPosition() const { return normalizedPosition().x; }
  void SetHorizontalNormalizedPosition(float v);
  float verticalNormalizedPosition() const { return normalizedPosition().y; }
  void SetVerticalNormalizedPosition(float v);
  SceneEvent<Vec2>& onValueChanged() { return on_value_changed_; }

  Vec2 velocity() const { return velocity_; }
  void SetVelocity(Vec2 v) { velocity_ = v; }
  void StopMovement() { velocity_ = {}; }

 private:
  // Content and view bounds in the viewport's space, or false without content.
  bool Bounds(Rect& content, Rect& view) const;
  void SetAxis(int axis, float value);

  Ref<RectTransform> content_;
  Ref<RectTransform> viewport_;
  bool horizontal_ = true;
  bool vertical_ = true;
  Vec2 velocity_;
  SceneEvent<Vec2> on_value_changed_;
};

}  // namespace plat
