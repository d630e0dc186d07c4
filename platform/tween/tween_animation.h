#pragma once
// One track of a TweenPlayer: something rendered at a factor of the player's
// normalized time, such as a scale, a colour or a member of another
// component. Tracks are components, so scene data puts them on objects and
// hands them to a player.
#include <memory>

#include "platform/scene/component.h"
#include "platform/tween/animation_curve.h"
#include "platform/tween/ease.h"

namespace plat {

class TweenAnimation : public Component {
 public:
  // Shapes the player's time for this track; a curve, when set, replaces the ease.
  Ease ease = Ease::Linear;
  std::shared_ptr<const AnimationCurve> curve;

  float EasedFactor(float normalized_time) const {
    return curve ? curve->Evaluate(normalized_time) : EvaluateEase(ease, normalized_time);
  }

  // Renders the track at an eased factor: 0 is its start, 1 its end; an
  // overshooting ease passes factors outside [0, 1].
  virtual void Interpolate(float factor) = 0;
};

// A track between two values of one type. Relative tracks end at from + to.
template <typename T>
class ValueTweenAnimation : public TweenAnimation {
 public:
  T from{};
  T to{};
  bool relative = false;

  // The value at the end.
  T destiny() const { return relative ? Addictive(from, to) : to; }

  virtual T Addictive(T a, T b) const = 0;
  virtual T current() const = 0;
  virtual void SetCurrent(T value) = 0;
};

}  // namespace plat
