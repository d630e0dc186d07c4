#pragma once
// Steers the live particles of its object's particle system towards a
// target, turning each velocity by a limited angle per second and keeping its
// speed; particles can be removed on arrival, each firing the arrival event
// once.
#include <vector>

#include "platform/fx/particle.h"
#include "platform/fx/particle_system.h"
#include "platform/scene/component.h"
#include "platform/tween/animation_curve.h"
#include "platform/events/scene_event.h"

class ParticleHoming final : public plat::Component {
 public:
  plat::Ref<plat::Transform> target;
  float rotationSpeed = 200;  // degrees per second
  // Over the particle's remaining-life fraction: a factor on rotationSpeed.
  plat::AnimationCurve rotateSpeedChangeOverLifeTime{{{0, 1}, {1, 1}}};
  bool killOnReachTarget = false;
  float factorDelta = 1;  // not used
  float offsetRotation = 0;  // degrees
  bool rotateAlongVelocity = false;
  plat::SceneEvent<> onReachTargetEvent;

 protected:
  void Awake() override;
  void Update() override;

 private:
  plat::Ref<plat::ParticleSystem> particleSystem;
  std::vector<plat::Particle> particles;
};
