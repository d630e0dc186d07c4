/*
 * Packs each tween's end value into a Vec4, pairs it with a TweenKind that tells how to read it,
 * and hands both to the shared TweenSystem. Transform tweens pass the transform itself, while
 * value tweens pass a getter and setter pair. Nothing is animated here, and durations go on as
 * given. The kill and query calls forward to the same system, so they see the tweens made here.
 */
#include "platform/tween/tweens.h"

#include "platform/tween/tween_system.h"

namespace plat {

using detail::TweenKind;

namespace {
// Three-component ends leave w at 0; ColorTo is the one factory that puts a value there, its
// alpha.
Vec4 Wide(Vec3 v) { return {v.x, v.y, v.z, 0}; }
}  // namespace

Tween Tweens::Move(Transform& transform, Vec3 to, float duration) {
  return TweenSystem::Get().CreateTransform(TweenKind::Position, transform, Wide(to), duration);
}

Tween Tweens::MoveLocal(Transform& transform, Vec3 to, float duration) {
  return TweenSystem::Get().CreateTransform(TweenKind::LocalPosition, transform, Wide(to), duration);
}

Tween Tweens::Jump(Transform& transform, Vec3 to, float power, int jumps, float duration) {
  TweenSystem& system = TweenSystem::Get();
  Tween tween = system.CreateTransform(TweenKind::Jump, transform, Wide(to), duration);
  // The hop settings have no place in CreateTransform's arguments, so they are written into the
  // record afterwards. The result is dereferenced unchecked, which relies on the tween just
  // created still resolving.
  detail::TweenCore& core = *system.Resolve(tween);
  core.jump_power = power;
  // A negative count is stored as 0.
  core.jump_count = jumps > 0 ? jumps : 0;
  return tween;
}

// The angles stay in degrees instead of becoming a quaternion here, because a quaternion cannot
// tell a 360 degree turn from none, and relative turns need that difference.
Tween Tweens::Rotate(Transform& transform, Vec3 euler_degrees, float duration) {
  return TweenSystem::Get().CreateTransform(TweenKind::Rotation, transform, Wide(euler_degrees), duration);
}

Tween Tweens::RotateLocal(Transform& transform, Vec3 euler_degrees, float duration) {
  return TweenSystem::Get().CreateTransform(TweenKind::LocalRotation, transform, Wide(euler_degrees), duration);
}

Tween Tweens::Scale(Transform& transform, Vec3 to, float duration) {
  return TweenSystem::Get().CreateTransform(TweenKind::LocalScale, transform, Wide(to), duration);
}

// Both callables are moved into the system and run on later frames, so whatever they capture must
// outlive the tween.
Tween Tweens::FloatTo(std::function<float()> getter, std::function<void(float)> setter, float to, float duration) {
  return TweenSystem::Get().CreateValue(TweenKind::Float, std::move(getter), std::move(setter), {to, 0, 0, 0},
                                        duration);
}

Tween Tweens::Vector2To(std::function<Vec2()> getter, std::function<void(Vec2)> setter, Vec2 to, float duration) {
  return TweenSystem::Get().CreateValue(TweenKind::Vector2, std::move(getter), std::move(setter), {to.x, to.y, 0, 0},
                                        duration);
}

Tween Tweens::Vector3To(std::function<Vec3()> getter, std::function<void(Vec3)> setter, Vec3 to, float duration) {
  return TweenSystem::Get().CreateValue(TweenKind::Vector3, std::move(getter), std::move(setter), Wide(to),
                                        duration);
}

Tween Tweens::ColorTo(std::function<Color()> getter, std::function<void(Color)> setter, Color to, float duration) {
  return TweenSystem::Get().CreateValue(TweenKind::Colour, std::move(getter), std::move(setter),
                                        {to.r, to.g, to.b, to.a}, duration);
}

Sequence Tweens::NewSequence() { return TweenSystem::Get().CreateSequence(); }

int Tweens::Kill(const Object& target, bool complete) { return TweenSystem::Get().Kill(target, complete); }
int Tweens::Kill(const TweenId& id, bool complete) { return TweenSystem::Get().Kill(id, complete); }
int Tweens::KillAll(bool complete) { return TweenSystem::Get().KillAll(complete); }
bool Tweens::IsTweening(const Object& target) { return TweenSystem::Get().IsTweening(target); }
bool Tweens::IsTweening(const TweenId& id) { return TweenSystem::Get().IsTweening(id); }
int Tweens::ActiveCount() { return TweenSystem::Get().ActiveCount(); }

}  // namespace plat
