/*
 * Ties a body to its World's physics system while enabled and writes its queued moves or velocity
 * to the transform in Advance.
 */
#include "platform/physics/rigidbody.h"

#include "platform/physics/physics_system.h"
#include "platform/scene/transform.h"
#include "platform/world/world.h"

namespace plat {

Vec3 Rigidbody::position() const { return transform().position(); }

Quat Rigidbody::rotation() const { return transform().rotation(); }

void Rigidbody::OnEnable() { gameObject().world().System<PhysicsSystem>().Register(*this); }

void Rigidbody::OnDisable() {
  // A move queued before disabling must not be applied after the body is enabled again.
  pending_position_.reset();
  pending_rotation_.reset();
  if (auto* physics = gameObject().world().FindSystem<PhysicsSystem>()) physics->Unregister(*this);
}

void Rigidbody::Advance(float dt) {
  Transform& t = transform();
  if (pending_rotation_) t.SetRotation(*pending_rotation_);
  if (pending_position_) {
    // A queued position replaces the velocity step: velocity 2 with dt 0.02 adds 0.04 when none is
    // queued.
    t.SetPosition(*pending_position_);
  } else if (!is_kinematic_ && !simulated_ && velocity_ != Vec3::Zero()) {
    t.SetPosition(t.position() + velocity_ * dt);
  }
  pending_position_.reset();
  pending_rotation_.reset();
}

}  // namespace plat
