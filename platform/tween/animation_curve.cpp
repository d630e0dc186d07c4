/*
 * Builds keyed curves and evaluates them. Both ways of making a curve end with keys sorted by
 * strictly increasing time, and Evaluate relies on that for its binary search and its division by
 * the gap between two keys. Piecewise gets its straight lines by choosing tangents, so Evaluate
 * needs no separate linear case.
 */
#include "platform/tween/animation_curve.h"

#include <algorithm>

namespace plat {

AnimationCurve::AnimationCurve(std::vector<Keyframe> keys) : keys_(std::move(keys)) {
  std::stable_sort(keys_.begin(), keys_.end(), [](const Keyframe& a, const Keyframe& b) { return a.time < b.time; });
  // Later duplicates win: keep the last key of each run of equal times.
  std::vector<Keyframe> unique;
  unique.reserve(keys_.size());
  for (const Keyframe& k : keys_) {
    if (!unique.empty() && unique.back().time == k.time) unique.back() = k;
    else unique.push_back(k);
  }
  keys_ = std::move(unique);
}

AnimationCurve AnimationCurve::Piecewise(std::span<const Vec2> points) {
  std::vector<Vec2> sorted(points.begin(), points.end());
  std::stable_sort(sorted.begin(), sorted.end(), [](Vec2 a, Vec2 b) { return a.x < b.x; });
  std::vector<Keyframe> keys;
  keys.reserve(sorted.size());
  for (Vec2 p : sorted) {
    if (!keys.empty() && keys.back().time == p.x) keys.back().value = p.y;
    else keys.push_back({p.x, p.y, 0, 0});
  }
  // A Hermite segment whose two tangents both equal its chord slope is that chord.
  for (size_t i = 0; i + 1 < keys.size(); ++i) {
    // The gap is never zero because equal times were merged above.
    const float slope = (keys[i + 1].value - keys[i].value) / (keys[i + 1].time - keys[i].time);
    keys[i].out_tangent = slope;
    keys[i + 1].in_tangent = slope;
  }
  AnimationCurve curve;
  curve.keys_ = std::move(keys);
  return curve;
}

AnimationCurve AnimationCurve::EaseInOut() { return AnimationCurve({{0, 0, 0, 0}, {1, 1, 0, 0}}); }

float AnimationCurve::Evaluate(float time) const {
  if (keys_.empty()) return 0.0f;
  if (time <= keys_.front().time) return keys_.front().value;
  if (time >= keys_.back().time) return keys_.back().value;
  // The end checks above leave a time strictly inside the curve, so next has a key before it.
  const auto next = std::upper_bound(keys_.begin(), keys_.end(), time,
                                     [](float t, const Keyframe& k) { return t < k.time; });
  const Keyframe& b = *next;
  const Keyframe& a = *(next - 1);
  const float span = b.time - a.time;
  const float s = (time - a.time) / span;
  const float s2 = s * s, s3 = s2 * s;
  const float h00 = 2 * s3 - 3 * s2 + 1;
  const float h10 = s3 - 2 * s2 + s;
  const float h01 = -2 * s3 + 3 * s2;
  const float h11 = s3 - s2;
  // Tangents are slopes per unit of time, so span scales them to the segment. EaseInOut at 0.25
  // has flat tangents and gives h01 = 0.15625.
  return h00 * a.value + h10 * span * a.out_tangent + h01 * b.value + h11 * span * b.in_tangent;
}

}  // namespace plat
