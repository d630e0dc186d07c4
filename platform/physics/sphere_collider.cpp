/*
 * Places the local sphere in the world on request; both setters report their change through
 * ShapeChanged.
 */
#include "platform/physics/sphere_collider.h"

#include <algorithm>
#include <cmath>

#include "platform/scene/transform.h"

namespace plat {

void SphereCollider::SetCenter(Vec3 center) {
  center_ = center;
  ShapeChanged();
}

void SphereCollider::SetRadius(float radius) {
  radius_ = radius;
  ShapeChanged();
}

WorldShape SphereCollider::ComputeWorldShape() const {
  const Transform& t = transform();
  const Vec3 s = t.lossyScale();
  // Magnitudes are compared so a mirrored axis still counts: scale (-3, 1, 2) with radius 0.5
  // gives 1.5.
  const float scale = std::max({std::fabs(s.x), std::fabs(s.y), std::fabs(s.z)});
  return WorldShape::Sphere(t.TransformPoint(center_), radius_ * scale);
}

}  // namespace plat
