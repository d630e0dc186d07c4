#pragma once
// Wobbles an object's local rotation and scale on damped springs: a kick (a
// velocity added) or a new target sets a spring moving, it pulls the
// transform back to the target every frame, and once settled it stops
// touching the transform. Targets start as the local rotation and scale the
// object has when the animator wakes. Rotation velocities are degrees per
// second about the local axes.
#include "platform/fx/damped_spring.h"
#include "platform/math/quaternion.h"
#include "platform/math/vector.h"
#include "platform/scene/component.h"

namespace plat {

class SpringAnimator final : public Component {
 public:
  const SpringSettings& rotationSpring() const { return rotation_.spring; }
  void SetRotationSpring(SpringSettings spring) { rotation_.spring = spring; }
  const SpringSettings& scaleSpring() const { return scale_.spring; }
  void SetScaleSpring(SpringSettings spring) { scale_.spring = spring; }

  void AddRotationVelocity(Vec3 degrees_per_second);
  void AddScaleVelocity(Vec3 per_second);
  Quat rotationTarget() const { return rotation_target_; }
  void SetRotationTarget(Quat target);
  Vec3 scaleTarget() const { return scale_target_; }
  void SetScaleTarget(Vec3 target);

  Vec3 rotationVelocity() const { return rotation_.velocity; }
  Vec3 scaleVelocity() const { return scale_.velocity; }
  bool IsMoving() const { return rotation_.moving || scale_.moving; }

  // One step of `dt` seconds (Update calls it with the frame time).
  void Step(float dt);

 protected:
  void Awake() override;
  void Update() override;

 private:
  struct Channel {
    SpringSettings spring;
    Vec3 velocity;
    bool moving = false;
  };
  void StepRotation(float dt);
  void StepScale(float dt);

  Channel rotation_;
  Channel scale_;
  Quat rotation_target_;
  Vec3 scale_target_{1, 1, 1};
};

}  // namespace plat
