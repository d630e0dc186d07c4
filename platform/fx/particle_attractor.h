#pragma once
// Pulls the particles of a particle system to a destination and reports
// every arrival, as effects that fly coins or stars to a counter do. Once a
// particle has lived `delayRate` of its lifetime it is drawn in so that it
// reaches the destination by the end of its life: an attracted particle
// always arrives (it is removed then, and onAttracted fires once for it).
// It steers in Update, before the frame's simulation step, so it knows the
// step a particle would die in and lands it instead.
#include "platform/fx/particle.h"
#include "platform/fx/particle_system.h"
#include "platform/scene/component.h"
#include "platform/scene/transform.h"
#include "platform/events/scene_event.h"

namespace plat {

class ParticleAttractor final : public Component {
 public:
  // The system pulled; the one on this object when unset.
  const Ref<ParticleSystem>& particleSystem() const { return system_; }
  void SetParticleSystem(ParticleSystem* system) { system_ = system; }
  const Ref<Transform>& destination() const { return destination_; }
  void SetDestination(Transform* destination) { destination_ = destination; }
  // A particle this close to the destination has arrived.
  float destinationRadius() const { return destination_radius_; }
  void SetDestinationRadius(float radius) { destination_radius_ = radius; }
  // Fraction of each particle's lifetime before the pull begins, 0 to 1.
  float delayRate() const { return delay_rate_; }
  void SetDelayRate(float rate);

  // Once per arriving particle.
  SceneEvent<>& onAttracted() { return on_attracted_; }

 protected:
  void Awake() override;
  void Update() override;

 private:
  Ref<ParticleSystem> system_;
  Ref<Transform> destination_;
  float destination_radius_ = 1;
  float delay_rate_ = 0;
  std::vector<Particle> buffer_;
  SceneEvent<> on_attracted_;
};

}  // namespace plat
