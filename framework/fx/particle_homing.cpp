/*
 * Copies the particles out of the system each frame, bends their velocities towards the target and
 * writes the array back. Nothing happens without both a target and a particle system found in
 * Awake. An arriving particle only has its remaining lifetime set to zero here, and its removal is
 * left to the system.
 */
#include "framework/fx/particle_homing.h"

#include <algorithm>
#include <cmath>

#include "framework/util/vector_extension.h"
#include "platform/math/quaternion.h"
#include "platform/scene/scene_graph.h"
#include "platform/time/time.h"
#include "platform/ui/ui_particle.h"

namespace {

constexpr float kDegreesToRadians = 3.14159265358979f / 180.0f;
constexpr float kRadiansToDegrees = 180.0f / 3.14159265358979f;
// Lengths up to this count as zero, which keeps the divisions by length away from tiny values.
constexpr float kNoDistance = 1e-5f;

// `current` turned towards `direction` by at most `maxRadians`.
plat::Vec3 TurnTowards(plat::Vec3 current, plat::Vec3 direction, float maxRadians) {
  const float length = current.Length();
  if (length <= kNoDistance || direction.Length() <= kNoDistance) return current;
  const plat::Vec3 from = current * (1.0f / length);
  // Rounding can push the dot product just past 1, where acos gives NaN. The direction must
  // already have unit length.
  const float angle = std::acos(std::clamp(plat::Vec3::Dot(from, direction), -1.0f, 1.0f));
  if (angle <= maxRadians) return direction * length;
  plat::Vec3 axis = plat::Vec3::Cross(from, direction);
  // Opposite vectors have no usable cross product, so a fixed axis starts the turn. Up takes over
  // when the velocity lies near z, because turning it about Forward would hardly move it.
  if (axis.Length() <= kNoDistance) axis = std::fabs(from.z) < 0.9f ? plat::Vec3::Forward() : plat::Vec3::Up();
  return (plat::Quat::AngleAxis(maxRadians * kRadiansToDegrees, axis.Normalized()) * from) * length;
}

}  // namespace

void ParticleHoming::Awake() { particleSystem = GetComponent<plat::ParticleSystem>(); }

void ParticleHoming::Update() {
  plat::Transform* goal = target.Get();
  plat::ParticleSystem* system = particleSystem.Get();
  if (!goal || !system) return;

  const int count = system->GetParticles(particles);
  if (auto* screen = GetComponent<plat::UIParticle>()) screen->SetScale(transform().localScale().x);
  const float dt = plat::Time::deltaTime();
  const plat::Vec3 goalPosition = goal->position();
  for (int i = 0; i < count; ++i) {
    plat::Particle& p = particles[static_cast<size_t>(i)];
    // Arrived and waiting for its system to remove it (a paused system keeps
    // it): it is reported once and steers no more.
    if (p.remainingLifetime <= 0) continue;
    const plat::Vec3 toGoal = goalPosition - p.position;
    const float distance = toGoal.Length();
    const plat::Vec3 direction = distance > kNoDistance ? toGoal * (1.0f / distance) : plat::Vec3::Zero();
    // Runs from 1 at birth down to 0, so the curve is read from its right end to its left.
    const float life = p.startLifetime > 0 ? p.remainingLifetime / p.startLifetime : 0;
    const float factor = rotateSpeedChangeOverLifeTime.Evaluate(life);
    const float speed = p.velocity.Length();
    // At 200 degrees per second, a factor of 1 and a dt of 0.02, the turn is at most 4 degrees.
    plat::Vec3 turned = TurnTowards(p.velocity, direction, rotationSpeed * factor * kDegreesToRadians * dt);
    p.velocity = turned.Length() > kNoDistance ? turned.Normalized() * speed : turned;
    if (rotateAlongVelocity) p.rotation = VectorExtension::Angle({p.velocity.x, p.velocity.y}) + offsetRotation;
    // The reach is two frames of travel, so that a fast particle does not step over the target:
    // speed 5 at a dt of 0.02 reaches 0.2.
    if (killOnReachTarget && distance <= speed * dt * 2) {
      p.remainingLifetime = 0;
      onReachTargetEvent.Invoke();
    }
  }
  system->SetParticles(std::span<const plat::Particle>(particles.data(), static_cast<size_t>(count)), count);
}
