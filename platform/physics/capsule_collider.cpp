#include "platform/physics/capsule_collider.h"

#include <algorithm>
#include <cmath>

#include "platform/scene/transform.h"

namespace plat {

void CapsuleCollider::SetCenter(Vec3 center) {
  center_ = center;
  ShapeChanged();
}

void CapsuleCollider::SetRadius(float radius) {
  radius_ = radius;
  ShapeChanged();
}

void CapsuleCollider::SetHeight(float height) {
  height_ = height;
  ShapeChanged();
}

void CapsuleCollider::SetDirection(CapsuleDirection direction) {
  direction_ = direction;
  ShapeChanged();
}

WorldShape CapsuleCollider::ComputeWorldShape() const {
  const Transform& t = transform();
  const Vec3 s = t.lossyScale();
  const int axis = static_cast<int>(direction_);
  const float axis_scale = std::fabs(s[axis]);
  const float side_scale = std::max(std::fabs(s[(axis + 1) % 3]), std::fabs(s[(axis + 2) % 3]));
  const float radius = std::fabs(radius_) * side_scale;
  const float half_segment = std::max(0.0f, std::fabs(height_) * axis_scale * 0.5f - radius);
  Vec3 local_axis;
  local_axis[axis] = 1;
  const Vec3 along = t.rotation() * local_axis * half_segment;
  const Vec3 c = t.TransformPoint(center_);
  return WorldShape::Capsule(c - along, c + along, radius);
}

}  // namespace plat
