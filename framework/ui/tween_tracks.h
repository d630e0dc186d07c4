#pragma once
// Tween-player tracks of panels, each driving one property of its own
// object: the local scale (pop-ins), the canvas group's alpha (fades) and
// the rect's anchored position (slide-ins). Each renders
// from + (destiny - from) x factor, so an overshooting ease overshoots.
#include "platform/math/vector.h"
#include "platform/tween/tween_animation.h"

namespace VeltoEngine::UI {

class TweenLocalScale final : public plat::ValueTweenAnimation<plat::Vec3> {
 public:
  void Interpolate(float factor) override;
  plat::Vec3 Addictive(plat::Vec3 a, plat::Vec3 b) const override { return a + b; }
  plat::Vec3 current() const override;
  void SetCurrent(plat::Vec3 value) override;
};

// Needs a CanvasGroup on its object; reads 1 and writes nothing without one.
class TweenCanvasGroupAlpha final : public plat::ValueTweenAnimation<float> {
 public:
  void Interpolate(float factor) override;
  float Addictive(float a, float b) const override { return a + b; }
  float current() const override;
  void SetCurrent(float value) override;
};

// Adds a RectTransform to its object when missing.
class TweenAnchoredPosition final : public plat::ValueTweenAnimation<plat::Vec2> {
 public:
  void Interpolate(float factor) override;
  plat::Vec2 Addictive(plat::Vec2 a, plat::Vec2 b) const override { return a + b; }
  plat::Vec2 current() const override;
  void SetCurrent(plat::Vec2 value) override;
};

}  // namespace VeltoEngine::UI
