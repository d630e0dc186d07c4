#pragma once
// A capsule: a centre, a radius, a total height (end to end, caps included)
// and the local axis it lies along. Under scale the height follows the scale
// of that axis and the radius the larger scale of the other two; a height
// below twice the radius leaves a sphere.
#include <cstdint>

#include "platform/physics/collider.h"

namespace plat {

enum class CapsuleDirection : uint8_t { X = 0, Y = 1, Z = 2 };

class CapsuleCollider final : public Collider {
 public:
  Vec3 center() const { return center_; }
  void SetCenter(Vec3 center);
  float radius() const { return radius_; }
  void SetRadius(float radius);
  float height() const { return height_; }
  void SetHeight(float height);
  CapsuleDirection direction() const { return direction_; }
  void SetDirection(CapsuleDirection direction);

  ColliderShape shape() const override { return ColliderShape::Capsule; }
  WorldShape ComputeWorldShape() const override;

 private:
  Vec3 center_{};
  float radius_ = 0.5f;
  float height_ = 2.0f;
  CapsuleDirection direction_ = CapsuleDirection::Y;
};

}  // namespace plat
