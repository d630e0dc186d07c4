#pragma once
// A keyed curve: values at key times joined by cubic Hermite segments with
// each key's incoming and outgoing slope. Used as a custom tween ease and as
// authored curves in scene and tool data. Before the first key and after the
// last the curve holds the end values.
#include <span>
#include <vector>

#include "platform/math/vector.h"

namespace plat {

struct Keyframe {
  float time = 0;
  float value = 0;
  float in_tangent = 0;   // slope arriving at the key
  float out_tangent = 0;  // slope leaving the key
};

class AnimationCurve {
 public:
  AnimationCurve() = default;
  // Keys are sorted by time; of two keys at the same time the later one is kept.
  explicit AnimationCurve(std::vector<Keyframe> keys);

  // Straight segments between the points (x = time, y = value).
  static AnimationCurve Piecewise(std::span<const Vec2> points);
  // 0 -> 1 over [0, 1] with flat ends.
  static AnimationCurve EaseInOut();

  float Evaluate(float time) const;
  const std::vector<Keyframe>& keys() const { return keys_; }

 private:
  std::vector<Keyframe> keys_;
};

}  // namespace plat
