#pragma once
// Base of the shapes physics queries and triggers see. A collider takes part
// while it is enabled on an active object, on its object's layer. Its shape
// follows its transform: rotation, and the scale of the whole hierarchy.
//
// Physics reads transforms and layers at each fixed step (and at the first
// query of a frame); a change made in between reaches queries after the next
// fixed step or Physics::SyncTransforms(). Only colliders whose transform (or
// an ancestor's) changed are placed again. Changes to the collider itself
// (enabling, shape, trigger flag) count at once. A collider whose transform
// is not finite is never hit.
#include <cstdint>

#include "platform/physics/bounds.h"
#include "platform/physics/world_shape.h"
#include "platform/scene/component.h"

namespace plat {

class Rigidbody;

class Collider : public Component {
 public:
  bool isTrigger() const { return is_trigger_; }
  void SetTrigger(bool trigger);

  virtual ColliderShape shape() const = 0;
  // The shape as placed in the world now.
  virtual WorldShape ComputeWorldShape() const = 0;
  // World axis-aligned box around the shape now, enabled or not.
  Bounds bounds() const { return ComputeWorldShape().bounds(); }
  // The body that moves this collider: on its object or the nearest ancestor.
  // Cached until the hierarchy changes.
  Rigidbody* attachedRigidbody() const;

 protected:
  Collider() = default;
  void OnEnable() override;
  void OnDisable() override;
  // Tells physics that a shape setting changed.
  void ShapeChanged();

 private:
  friend class PhysicsSystem;
  static constexpr uint32_t kNotRegistered = ~0u;
  uint32_t registry_index_ = kNotRegistered;
  uint64_t registration_ = 0;  // new for every enabling, so a re-enabled collider is a new trigger partner
  bool is_trigger_ = false;
  bool shape_changed_ = false;  // a shape setting changed since physics last placed the shape
  mutable Ref<Rigidbody> attached_body_;
  mutable uint64_t attached_body_generation_ = 0;  // the hierarchy generation attached_body_ was found in
};

}  // namespace plat
