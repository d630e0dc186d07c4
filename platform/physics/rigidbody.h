#pragma once
// A body that moves the colliders on its object and below. Physics runs no
// gravity or contact response: a kinematic body goes where MovePosition and
// MoveRotation send it at the next fixed step; any other body also moves by
// its velocity every fixed step. A body makes its colliders eligible for
// trigger callbacks. A DynamicBody beside it hands its motion (gravity,
// contacts) to the dynamics system.
#include <optional>

#include "platform/math/quaternion.h"
#include "platform/math/vector.h"
#include "platform/scene/component.h"

namespace plat {

class Rigidbody final : public Component {
 public:
  bool isKinematic() const { return is_kinematic_; }
  void SetKinematic(bool kinematic) { is_kinematic_ = kinematic; }
  // Units per second; kept but not applied while kinematic.
  Vec3 velocity() const { return velocity_; }
  void SetVelocity(Vec3 velocity) { velocity_ = velocity; }

  Vec3 position() const;
  Quat rotation() const;
  // Placement the body takes at the next fixed step; a later call in the same step wins.
  void MovePosition(Vec3 position) { pending_position_ = position; }
  void MoveRotation(Quat rotation) { pending_rotation_ = rotation.Normalized(); }

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  friend class PhysicsSystem;
  friend class DynamicsSystem;
  // Applies the pending moves, then the velocity of a non-kinematic body.
  void Advance(float dt);

  bool is_kinematic_ = false;
  bool simulated_ = false;  // moved by the dynamics system, not by its velocity here
  Vec3 velocity_{};
  std::optional<Vec3> pending_position_;
  std::optional<Quat> pending_rotation_;
};

}  // namespace plat
