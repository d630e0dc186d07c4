#pragma once
// A half-line: an origin and a direction, made unit length by the
// constructor (a zero direction stays zero and hits nothing).
#include "platform/math/vector.h"

namespace plat {

struct Ray {
  Vec3 origin;
  Vec3 direction;

  Ray() = default;
  Ray(Vec3 origin_, Vec3 direction_) : origin(origin_), direction(direction_.Normalized()) {}

  Vec3 GetPoint(float distance) const { return origin + direction * distance; }
};

}  // namespace plat
