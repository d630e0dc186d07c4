/*
 * Computes a point on an arc, an unclamped inverse interpolation and a range test, each from its
 * arguments alone.
 */
#include "framework/util/math_extends.h"

#include <cmath>

namespace MathExtends {

plat::Vec3 paraboldDraw(plat::Vec3 start, plat::Vec3 end, float height, float t) {
  const plat::Vec3 along = plat::Vec3::Lerp(start, end, t);
  const float rise = 2 * t - 1;
  // The bump is 0 at t = 0 and t = 1 and the full height at t = 0.5; t = 0.25 gives 0.75 of it.
  const float bump = (1 - rise * rise) * height;
  if (std::fabs(start.y - end.y) < 0.1f) return along + plat::Vec3{0, bump, 0};

  const plat::Vec3 travel = end - start;
  const plat::Vec3 level = end - plat::Vec3{start.x, end.y, start.z};
  const plat::Vec3 right = plat::Vec3::Cross(travel, level);
  plat::Vec3 up = plat::Vec3::Cross(right, travel);
  if (end.y > start.y) up = -up;
  const float length = up.Length();
  // Ends directly above one another make `level` zero and leave `up` without a length, so the
  // point stays on the line instead of dividing by zero.
  if (length <= 0.00001f) return along;
  return along + up * (bump / length);
}

float InverseLerpWithOutClamp(float a, float b, float t) {
  if (a == b) return 1;
  return (t - a) / std::fabs(a - b);
}

std::vector<float> intersectLine(float start1, float start2, float end1, float end2) {
  std::vector<float> inside;
  for (float end : {end1, end2})
    if ((start1 - end) * (start2 - end) <= 0) inside.push_back(end);
  return inside;
}

}  // namespace MathExtends
