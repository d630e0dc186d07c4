#pragma once
// What a ray cast reports for one collider it hit.
#include "platform/math/vector.h"
#include "platform/physics/world_shape.h"
#include "platform/scene/object.h"

namespace plat {

class Collider;
class GameObject;
class Rigidbody;
class Transform;

// Whether queries report trigger colliders.
enum class QueryTriggers : uint8_t { Ignore, Collide };

struct RaycastHit {
  Vec3 point;
  Vec3 normal;
  float distance = 0;
  Ref<Collider> collider;
  ColliderShape shape = ColliderShape::Box;

  bool IsCapsule() const { return shape == ColliderShape::Capsule; }
  // The hit collider's object and transform; nothing once it is destroyed.
  GameObject* gameObject() const;
  Transform* transform() const;
  Rigidbody* rigidbody() const;
};

}  // namespace plat
