#pragma once
// An oriented box: a centre and a size in the object's local space.
#include "platform/physics/collider.h"

namespace plat {

class BoxCollider final : public Collider {
 public:
  Vec3 center() const { return center_; }
  void SetCenter(Vec3 center);
  Vec3 size() const { return size_; }
  void SetSize(Vec3 size);

  ColliderShape shape() const override { return ColliderShape::Box; }
  WorldShape ComputeWorldShape() const override;

 private:
  Vec3 center_{};
  Vec3 size_{1, 1, 1};
};

}  // namespace plat
