/*
 * Steers a pooled projectile towards its target. Update passes the frame time to Fly, which takes
 * speed and turn rate from curves over the flight's age, bends velocity_ with RotateTowards, moves
 * the object and then tests for arrival. Arrive notifies listeners before the return to the pool;
 * a lost target ends the flight without notifying them.
 */
#include "tools/prototypes/projectile_homing.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "platform/math/mathf.h"
#include "platform/math/quaternion.h"
#include "platform/pool/object_pool.h"
#include "platform/scene/game_object.h"
#include "platform/scene/transform.h"
#include "platform/time/time.h"

namespace Qorv::Tazzle {

plat::Vec3 RotateTowards(plat::Vec3 current, plat::Vec3 target, float maxRadiansDelta, float maxMagnitudeDelta) {
  const float from_length = current.Length(), to_length = target.Length();
  // A vector of almost no length has no usable direction, so the change is a straight step
  // instead. The test for distance 0 avoids a division by zero.
  if (from_length <= plat::kEpsilon || to_length <= plat::kEpsilon) {
    const plat::Vec3 delta = target - current;
    const float distance = delta.Length();
    if (distance <= maxMagnitudeDelta || distance == 0) return target;
    return current + delta / distance * maxMagnitudeDelta;
  }
  const plat::Vec3 from = current / from_length, to = target / to_length;
  // Rounding can push the dot product just past 1, where acos gives NaN; hence the clamp.
  const float angle = std::acos(std::clamp(plat::Vec3::Dot(from, to), -1.0f, 1.0f));
  plat::Vec3 direction = to;
  if (angle > maxRadiansDelta && angle > 1e-6f) {
    // The cross product also vanishes for opposite vectors. The fallback uses Up, or Right when
    // `from` is itself nearly vertical and Up would vanish too.
    plat::Vec3 axis = plat::Vec3::Cross(from, to);
    // Opposite directions: any axis across the current one.
    if (axis.SqrLength() < 1e-12f) axis = plat::Vec3::Cross(from, std::fabs(from.y) < 0.99f ? plat::Vec3::Up() : plat::Vec3::Right());
    direction = plat::Quat::AngleAxis(maxRadiansDelta * plat::kRad2Deg, axis.Normalized()) * from;
  }
  const float length = plat::Mathf::MoveTowards(from_length, to_length, maxMagnitudeDelta);
  return direction.Normalized() * length;
}

void ProjectileHoming::Update() { Fly(plat::Time::deltaTime()); }

void ProjectileHoming::Fly(float dt) {
  plat::GameObject* target = target_.Get();
  if (!target) {
    // The target died mid-flight: this flight is over.
    if (had_target_ && IsEnable) {
      // Cleared first, so later frames without a target do not despawn the object again.
      had_target_ = false;
      ReturnToPool();
    }
    return;
  }
  if (!IsEnable) return;
  currentLifeTime += dt;
  // A zero life time runs the curves to their ends at once.
  const float t = liftTime > 0 ? currentLifeTime / liftTime : std::numeric_limits<float>::infinity();
  const float v = speed * curveSpeed.Evaluate(t);
  const float turn = rotateSpeed * curveRotateSpeed.Evaluate(t);
  plat::Transform& self = transform();
  const plat::Vec3 aim = target->transform().position() + offset;
  const plat::Vec3 desired = (aim - self.position()).Normalized() * v;
  // The turn rate is in degrees per second: 180 with a dt of 0.02 allows 3.6 degrees this frame.
  velocity_ = RotateTowards(velocity_, desired, turn * dt * plat::kDeg2Rad, 100);
  const plat::Vec3 direction = velocity_.Normalized();
  // A zero direction has no facing, so the old rotation is kept.
  if (direction != plat::Vec3::Zero()) self.SetRotation(plat::Quat::LookRotation(direction));
  self.SetPosition(self.position() + direction * v * dt);
  // The reach is two frames of travel: at speed 10 and dt 0.02 it is 0.4 units.
  if (plat::Vec3::Distance(self.position(), aim) <= velocity_.Length() * 2 * dt) Arrive(aim);
}

void ProjectileHoming::Arrive(plat::Vec3 aim) {
  // Moved to the aim point first, so listeners find the shot there.
  transform().SetPosition(aim);
  on_reach_target_.Invoke();
  if (dieParticle) plat::ObjectPool::Get(kProjectilePool).Spawn(dieParticle, aim, plat::Quat::Identity());
  ReturnToPool();
}

void ProjectileHoming::ReturnToPool() { plat::ObjectPool::Get(kProjectilePool).Despawn(&gameObject()); }

}  // namespace Qorv::Tazzle
