/*
 * Stateless helpers for angles, rotation and movement between points. Angle and Rotate2DAround
 * measure clockwise from +Y, while Rotate turns counter-clockwise, so their angles can't be mixed
 * without a change of sign.
 */
#include "framework/util/vector_extension.h"

#include <cmath>

#include "platform/math/mathf.h"

namespace VectorExtension {

float Angle(plat::Vec2 p_vector2) {
  // x comes first in atan2 to measure from +Y: (1, 0) gives 90, and (-1, 0) gives -90, folded to
  // 270 below.
  const float angle = std::atan2(p_vector2.x, p_vector2.y) * plat::kRad2Deg;
  // Testing the sign of the angle rather than of x also folds -0 into range.
  return angle < 0 ? angle + 360.0f : angle;
}

plat::Vec2 Rotate(plat::Vec2 v, float degrees) {
  const float a = degrees * plat::kDeg2Rad;
  const float c = std::cos(a);
  const float s = std::sin(a);
  return {v.x * c - v.y * s, v.x * s + v.y * c};
}

plat::Vec2 Rotate2DAround(plat::Vec2, plat::Vec2 pivot, float radius, float angle) {
  const double a = static_cast<double>(angle) * (3.14159265358979323846 / 180.0);
  return {static_cast<float>(pivot.x + radius * std::sin(a)), static_cast<float>(pivot.y + radius * std::cos(a))};
}

plat::Vec3 insert(plat::Vec3 v, plat::Vec2 xy) { return {xy.x, xy.y, v.z}; }

plat::Vec2Int ConvetPos(plat::Vec2 v) {
  return {plat::Mathf::SaturatingCast<int>(v.x), plat::Mathf::SaturatingCast<int>(v.y)};
}

plat::Vec3 changeDestinationByDirection(plat::Vec3 v, plat::Vec3 to, float distance) {
  const plat::Vec3 travel = to - v;
  const float length = travel.Length();
  if (length == 0) return v;  // no direction to go in
  // The distance is not limited to the gap: from 0 to 10 on x, 4 gives 4 but 15 goes past to 15.
  return v + travel * (distance / length);
}

}  // namespace VectorExtension
