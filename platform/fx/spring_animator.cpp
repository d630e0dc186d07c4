/*
 * Moves a transform's local rotation and scale back to their targets with two independent springs.
 * Kicks and new targets only change stored values and mark a channel as moving; the transform
 * changes in Step, which advances the offset from the target together with the velocity and writes
 * target and offset back. The offset is not stored: each step reads it afresh from the transform.
 */
#include "platform/fx/spring_animator.h"

#include <cmath>

#include "platform/math/mathf.h"
#include "platform/scene/transform.h"
#include "platform/world/world.h"

namespace plat {
namespace {

constexpr float kRotationRest = 1e-3f;  // degrees and degrees per second
constexpr float kScaleRest = 1e-5f;

// Maps an angle into -180 up to, but not including, 180, so 350 becomes -10 and the spring takes
// the short way round.
float WrapDegrees(float a) { return Mathf::Repeat(a + 180.0f, 360.0f) - 180.0f; }

Vec3 WrapDegrees(Vec3 e) { return {WrapDegrees(e.x), WrapDegrees(e.y), WrapDegrees(e.z)}; }

// Both must be small: a spring swinging through its target has no offset but is still fast, and at
// its turning point it has no speed but a large offset.
bool Resting(Vec3 offset, Vec3 velocity, float limit) {
  const auto small = [limit](Vec3 v) {
    return std::fabs(v.x) < limit && std::fabs(v.y) < limit && std::fabs(v.z) < limit;
  };
  return small(offset) && small(velocity);
}

}  // namespace

void SpringAnimator::Awake() {
  rotation_target_ = transform().localRotation();
  scale_target_ = transform().localScale();
}

void SpringAnimator::AddRotationVelocity(Vec3 degrees_per_second) {
  rotation_.velocity += degrees_per_second;
  rotation_.moving = true;
}

void SpringAnimator::AddScaleVelocity(Vec3 per_second) {
  scale_.velocity += per_second;
  scale_.moving = true;
}

void SpringAnimator::SetRotationTarget(Quat target) {
  rotation_target_ = target.Normalized();
  rotation_.moving = true;
}

void SpringAnimator::SetScaleTarget(Vec3 target) {
  scale_target_ = target;
  scale_.moving = true;
}

void SpringAnimator::StepRotation(float dt) {
  Transform& t = transform();
  // The offset as a rotation from the target, small for a wobble.
  Vec3 offset = WrapDegrees((Quat::Inverse(rotation_target_) * t.localRotation()).EulerAngles());
  StepSpring(offset, rotation_.velocity, dt, rotation_.spring);
  if (Resting(offset, rotation_.velocity, kRotationRest)) {
    t.SetLocalRotation(rotation_target_);
    rotation_.velocity = Vec3::Zero();
    rotation_.moving = false;
    return;
  }
  // The offset goes on the right to match the inverse above: target * inverse(target) * local
  // gives local again.
  t.SetLocalRotation(rotation_target_ * Quat::Euler(offset));
}

void SpringAnimator::StepScale(float dt) {
  Transform& t = transform();
  Vec3 offset = t.localScale() - scale_target_;
  StepSpring(offset, scale_.velocity, dt, scale_.spring);
  if (Resting(offset, scale_.velocity, kScaleRest)) {
    t.SetLocalScale(scale_target_);
    scale_.velocity = Vec3::Zero();
    scale_.moving = false;
    return;
  }
  t.SetLocalScale(scale_target_ + offset);
}

void SpringAnimator::Step(float dt) {
  if (rotation_.moving) StepRotation(dt);
  if (scale_.moving) StepScale(dt);
}

void SpringAnimator::Update() { Step(gameObject().world().time().delta_time); }

}  // namespace plat
