#pragma once
// Scalar helpers without the usual clamping, and the arc point used for jumps.
#include <vector>

#include "platform/math/vector.h"

namespace MathExtends {

// Note the argument order: the upper bound comes before the lower one.
template <typename T>
T Clamp(T value, T max, T min) {
  if (value < min) return min;
  if (max < value) return max;
  return value;
}

// A point of the arc from `start` to `end` that rises `height` above the
// straight line at t = 0.5 (bending away from the vertical when the ends
// differ in height).
plat::Vec3 paraboldDraw(plat::Vec3 start, plat::Vec3 end, float height, float t);

inline float LerpWithOutClamp(float a, float b, float t) { return a + (b - a) * t; }
// Divides by |a - b|, so with a > b the result falls as t rises; 1 when a == b.
float InverseLerpWithOutClamp(float a, float b, float t);
// `end1`, then `end2`, each when it lies between `start1` and `start2` inclusive.
std::vector<float> intersectLine(float start1, float start2, float end1, float end2);

}  // namespace MathExtends
