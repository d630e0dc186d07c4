#pragma once
// A sphere: a centre and a radius in the object's local space. Under a
// non-uniform scale it stays a sphere, sized by the largest scale axis.
#include "platform/physics/collider.h"

namespace plat {

class SphereCollider final : public Collider {
 public:
  Vec3 center() const { return center_; }
  void SetCenter(Vec3 center);
  float radius() const { return radius_; }
  void SetRadius(float radius);

  ColliderShape shape() const override { return ColliderShape::Sphere; }
  WorldShape ComputeWorldShape() const override;

 private:
  Vec3 center_{};
  float radius_ = 0.5f;
};

}  // namespace plat
