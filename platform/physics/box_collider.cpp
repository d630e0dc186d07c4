#include "platform/physics/box_collider.h"

#include "platform/scene/transform.h"

namespace plat {

void BoxCollider::SetCenter(Vec3 center) {
  center_ = center;
  ShapeChanged();
}

void BoxCollider::SetSize(Vec3 size) {
  size_ = size;
  ShapeChanged();
}

WorldShape BoxCollider::ComputeWorldShape() const {
  const Transform& t = transform();
  return WorldShape::Box(t.TransformPoint(center_), t.rotation(), Vec3::Scale(size_, t.lossyScale()) * 0.5f);
}

}  // namespace plat
