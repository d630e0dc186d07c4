/*
 * Copies the system's particles into a reused buffer each frame, pulls those old enough toward the
 * destination, writes them back and then fires one event per arrival. Arrived particles go back
 * with no lifetime left, so the system's next step removes them.
 */
#include "platform/fx/particle_attractor.h"

#include "platform/math/mathf.h"
#include <algorithm>

#include "platform/world/world.h"

namespace plat {

void ParticleAttractor::SetDelayRate(float rate) { delay_rate_ = Mathf::Clamp01(rate); }

void ParticleAttractor::Awake() {
  if (!system_) system_ = GetComponent<ParticleSystem>();
}

void ParticleAttractor::Update() {
  ParticleSystem* system = system_.Get();
  Transform* destination = destination_.Get();
  if (!system || !destination || system->isPaused() || system->particleCount() == 0) return;

  Vec3 target = destination->position();
  // Positions are compared in the simulation space, so for a local system the arrival radius is
  // measured there too.
  if (system->main().simulationSpace == ParticleSimulationSpace::Local)
    target = system->transform().InverseTransformPoint(target);
  // The step the simulation takes this frame.
  const TimeState& time = gameObject().world().time();
  const float dt = (system->main().useUnscaledTime ? time.unscaled_delta_time : time.delta_time) *
                   std::max(0.0f, system->main().simulationSpeed);
  system->GetParticles(buffer_);
  int arrived = 0;
  for (Particle& p : buffer_) {
    if (p.remainingLifetime <= 0) continue;
    const float lived = p.startLifetime > 0 ? 1.0f - p.remainingLifetime / p.startLifetime : 1.0f;
    if (lived < delay_rate_) continue;
    const Vec3 to_target = target - p.position;
    // Arrive within the radius, or now when this frame's step would end its life.
    if (to_target.Length() <= destination_radius_ || p.remainingLifetime <= dt) {
      p.position = target;
      p.velocity = Vec3::Zero();
      p.remainingLifetime = 0;
      ++arrived;
      continue;
    }
    // Covers dt / remaining of the gap: with 0.5 s left and a 0.1 s step, a fifth now, then a
    // quarter of the rest, so a still target is approached at constant speed.
    p.position += to_target * (dt / p.remainingLifetime);
    p.velocity = Vec3::Zero();
  }
  system->SetParticles(buffer_, static_cast<int>(buffer_.size()));
  // A listener may destroy this component, so the loop checks before each call.
  Ref<ParticleAttractor> self(this);
  for (int i = 0; i < arrived && self; ++i) on_attracted_.Invoke();
}

}  // namespace plat
