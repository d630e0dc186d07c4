/*
 * Takes arc points from MathExtends::paraboldDraw and estimates the arc's length by adding up
 * straight steps between them.
 */
#include "framework/util/vector2_ultis.h"

#include "framework/util/math_extends.h"

namespace Vector2Ultis {

plat::Vec3 SampleParabola(plat::Vec3 start, plat::Vec3 end, float height, float t) {
  return MathExtends::paraboldDraw(start, end, height, t);
}

float ParabolLength(plat::Vec3 start, plat::Vec3 end, float height) {
  float length = 0;
  plat::Vec2 previous = start.xy();
  for (int i = 1; i <= 99; ++i) {
    // Deriving t from the integer counter keeps rounding errors from adding up over the steps.
    const plat::Vec2 point = SampleParabola(start, end, height, static_cast<float>(i) / 100.0f).xy();
    length += plat::Vec2::Distance(previous, point);
    previous = point;
  }
  return length;
}

}  // namespace Vector2Ultis
