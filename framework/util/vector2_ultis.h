#pragma once
// The jump arc by another name, and its length.
#include "platform/math/vector.h"

namespace Vector2Ultis {

// The same point as MathExtends::paraboldDraw.
plat::Vec3 SampleParabola(plat::Vec3 start, plat::Vec3 end, float height, float t);
// Length in x and y of the polyline through the arc at t = 0, 0.01, ..., 0.99
// (the last hundredth is not counted).
float ParabolLength(plat::Vec3 start, plat::Vec3 end, float height);

}  // namespace Vector2Ultis
