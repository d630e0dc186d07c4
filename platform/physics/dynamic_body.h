#pragma once
// Makes the Rigidbody on its object a simulated body: gravity, contacts with
// every other collider (static ones, and other dynamic bodies) and friction.
// Its shape is the compound of the non-trigger colliders it moves. The
// dynamics step (Bullet) runs in the fixed step before the physics system's
// own step, reads the Rigidbody's velocity (so code may set it, as a fan
// does) and writes back the placement and the velocity. Ray casts and
// triggers see the body like any other.
//
//   object->AddComponent<plat::Rigidbody>();
//   object->AddComponent<plat::BoxCollider>();
//   object->AddComponent<plat::DynamicBody>()->SetMass(2);
#include "platform/scene/component.h"

namespace plat {

class Rigidbody;

class DynamicBody final : public Component {
 public:
  float mass() const { return mass_; }
  // Kilograms; values that are not positive keep the previous mass.
  void SetMass(float mass);
  bool useGravity() const { return use_gravity_; }
  void SetUseGravity(bool use) { use_gravity_ = use; Changed(); }
  float friction() const { return friction_; }
  void SetFriction(float friction) { friction_ = friction; Changed(); }
  float restitution() const { return restitution_; }
  void SetRestitution(float restitution) { restitution_ = restitution; Changed(); }
  // Keeps the body upright: contacts turn it not at all.
  bool freezeRotation() const { return freeze_rotation_; }
  void SetFreezeRotation(bool freeze) { freeze_rotation_ = freeze; Changed(); }

  // The Rigidbody it drives; nothing when the object has none.
  Rigidbody* body() const;

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  friend class DynamicsSystem;
  // Settings reach the simulation at the next fixed step.
  void Changed() { settings_version_++; }

  float mass_ = 1;
  bool use_gravity_ = true;
  float friction_ = 0.5f;
  float restitution_ = 0;
  bool freeze_rotation_ = false;
  unsigned settings_version_ = 0;
};

}  // namespace plat
