#pragma once
// Drives the homing prototype: a target circling the launcher, projectiles
// fired at it from the pool "Main" at a steady rate, and hit effects that go
// back to the pool after a moment.
#include "platform/math/vector.h"
#include "platform/scene/component.h"
#include "platform/scene/object.h"
#include "platform/scene/template.h"

namespace plat {
class GameObject;
}

namespace Qorv::Tazzle {

// Circles its object around `centre` in the x-z plane.
class TargetOrbit final : public plat::Component {
 public:
  plat::Vec3 centre;
  float radius = 6;
  float degreesPerSecond = 45;

 protected:
  void Update() override;

 private:
  float angle_ = 0;
};

// Fires a projectile at `target` every `interval` seconds, sideways, so each
// one has to turn.
class HomingLauncher final : public plat::Component {
 public:
  plat::TemplateRef projectile;
  plat::TemplateRef hitEffect;
  plat::Ref<plat::GameObject> target;
  float interval = 0.5f;
  float launchSpeed = 8;

  int fired() const { return fired_; }
  int arrived() const { return arrived_; }

 protected:
  void Update() override;

 private:
  float wait_ = 0;
  int fired_ = 0;
  int arrived_ = 0;
};

// A pooled effect that returns itself to its pool `lifetime` seconds after it was spawned.
class PooledEffect final : public plat::Component {
 public:
  float lifetime = 0.3f;

 protected:
  void OnEnable() override { age_ = 0; }
  void Update() override;

 private:
  float age_ = 0;
};

}  // namespace Qorv::Tazzle
