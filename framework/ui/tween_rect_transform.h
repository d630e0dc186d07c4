#pragma once
// A tween-player track that moves a UI rectangle between two reference
// rectangles: local position and local scale linearly, world rotation by
// unclamped spherical interpolation, each only when its toggle is on.
#include "platform/math/quaternion.h"
#include "platform/math/vector.h"
#include "platform/scene/object.h"
#include "platform/tween/tween_animation.h"
#include "platform/ui/rect_transform.h"

namespace VeltoEngine::UI {

class TweenRectTransform final : public plat::TweenAnimation {
 public:
  plat::Ref<plat::RectTransform> from;
  plat::Ref<plat::RectTransform> to;
  plat::Ref<plat::RectTransform> target;
  bool togglePosition = true;
  bool toggleRotation = false;
  bool toggleLocalScale = false;

  // Nothing unless both references and the target exist.
  void Interpolate(float factor) override;

  plat::Vec3 currentPosition() const;  // zero without a target
  void SetCurrentPosition(plat::Vec3 value);
  plat::Quat currentRotation() const;  // identity without a target
  void SetCurrentRotation(plat::Quat value);
  plat::Vec3 currentLocalScale() const;  // one without a target
  void SetCurrentLocalScale(plat::Vec3 value);
};

}  // namespace VeltoEngine::UI
