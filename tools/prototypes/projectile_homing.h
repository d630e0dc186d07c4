#pragma once
// Gameplay prototype: a projectile that steers towards a target, its speed
// and turn rate rising along two curves over its life, and on arrival snaps
// to the aim point, fires onReachTarget, leaves an effect and goes back to
// the pool "Main". A target destroyed mid-flight sends it back to the pool
// at once.
#include "platform/math/vector.h"
#include "platform/scene/component.h"
#include "platform/scene/object.h"
#include "platform/scene/template.h"
#include "platform/tween/animation_curve.h"
#include "platform/events/scene_event.h"

namespace plat {
class GameObject;
}

namespace Qorv::Tazzle {

inline constexpr const char* kProjectilePool = "Main";

class ProjectileHoming final : public plat::Component {
 public:
  float liftTime = 1;      // seconds over which the curves run
  float rotateSpeed = 200;  // degrees per second, before its curve
  plat::AnimationCurve curveRotateSpeed = plat::AnimationCurve::EaseInOut();
  float speed = 20;  // units per second, before its curve
  plat::AnimationCurve curveSpeed = plat::AnimationCurve::EaseInOut();
  plat::Vec3 offset;  // added to the target's position
  plat::TemplateRef dieParticle;
  bool IsEnable = false;
  float currentLifeTime = 0;

  plat::Vec3 Velocity() const { return velocity_; }
  void SetVelocity(plat::Vec3 velocity) { velocity_ = velocity; }
  plat::GameObject* Target() const { return target_.Get(); }
  void SetTarget(plat::GameObject* target) {
    target_ = target;
    had_target_ = target != nullptr;
  }
  plat::SceneEvent<>& onReachTarget() { return on_reach_target_; }

  // One flight step of `dt` seconds (the frame's step; tests call it directly).
  void Fly(float dt);

 protected:
  void OnEnable() override { currentLifeTime = 0; }
  void Update() override;

 private:
  void Arrive(plat::Vec3 aim);
  void ReturnToPool();

  plat::Vec3 velocity_;
  plat::Ref<plat::GameObject> target_;
  bool had_target_ = false;
  plat::SceneEvent<> on_reach_target_;
};

// Turns `current` towards `target` by at most `maxRadiansDelta`, its length
// moving towards the target's by at most `maxMagnitudeDelta`; a zero vector
// on either side moves straight towards the target.
plat::Vec3 RotateTowards(plat::Vec3 current, plat::Vec3 target, float maxRadiansDelta, float maxMagnitudeDelta);

}  // namespace Qorv::Tazzle
