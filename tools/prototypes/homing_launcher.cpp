/*
 * Runs the prototype frame by frame: the orbit moves the target, the launcher spawns and arms
 * shots, and effects despawn themselves once old enough. Pooled shots are reused, so the launcher
 * sets velocity, target, effect and listener afresh for each launch.
 */
#include "tools/prototypes/homing_launcher.h"

#include <cmath>

#include "platform/pool/object_pool.h"
#include "platform/scene/game_object.h"
#include "platform/scene/transform.h"
#include "platform/time/time.h"
#include "tools/prototypes/projectile_homing.h"

namespace Qorv::Tazzle {

void TargetOrbit::Update() {
  // At 45 degrees per second the object is at 90 degrees after two seconds, which is centre.z plus
  // radius.
  angle_ += degreesPerSecond * plat::Time::deltaTime();
  const float radians = angle_ * plat::kDeg2Rad;
  transform().SetPosition(centre + plat::Vec3{std::cos(radians) * radius, 0, std::sin(radians) * radius});
}

void HomingLauncher::Update() {
  wait_ -= plat::Time::deltaTime();
  if (wait_ > 0 || !projectile || !target) return;
  // Adding keeps the overshoot: a wait of -0.1 with interval 0.5 becomes 0.4, so the average rate
  // holds.
  wait_ += interval;
  plat::Transform& self = transform();
  plat::GameObject* shot = plat::ObjectPool::Get(kProjectilePool).Spawn(projectile, self.position(), self.rotation());
  auto* homing = shot->GetComponent<ProjectileHoming>();
  if (!homing) return;
  // Alternate sides, so the curves of the turn show.
  const float side = (fired_++ % 2 == 0) ? 1.0f : -1.0f;
  homing->SetVelocity(plat::Vec3{side * launchSpeed, launchSpeed * 0.5f, 0});
  homing->SetTarget(target.Get());
  homing->dieParticle = hitEffect;
  homing->IsEnable = true;
  // Without this, a reused shot would count an arrival once per earlier launch.
  homing->onReachTarget().RemoveAllListeners();
  homing->onReachTarget().AddListener(*this, [this] { ++arrived_; });
}

void PooledEffect::Update() {
  age_ += plat::Time::deltaTime();
  if (age_ >= lifetime) plat::ObjectPool::Get(kProjectilePool).Despawn(&gameObject());
}

}  // namespace Qorv::Tazzle
