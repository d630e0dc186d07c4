#pragma once
// 2D direction and rotation helpers. Angles are in degrees.
#include "platform/math/vector.h"

namespace VectorExtension {

// Direction angle measured clockwise from +Y, in [0, 360); (0, 0) gives 0.
float Angle(plat::Vec2 p_vector2);
// Counter-clockwise rotation.
plat::Vec2 Rotate(plat::Vec2 v, float degrees);
// The point at `angle` (clockwise from +Y) on the circle of `radius` around
// `pivot`; `v` plays no part.
plat::Vec2 Rotate2DAround(plat::Vec2 v, plat::Vec2 pivot, float radius, float angle);
// x and y from `xy`, z from `v`.
plat::Vec3 insert(plat::Vec3 v, plat::Vec2 xy);
// Both components truncated toward zero; values beyond the int range
// saturate and not-a-number gives 0.
plat::Vec2Int ConvetPos(plat::Vec2 v);
// The point `distance` away from `v` towards `to`; `v` itself when the two meet.
plat::Vec3 changeDestinationByDirection(plat::Vec3 v, plat::Vec3 to, float distance);

}  // namespace VectorExtension
