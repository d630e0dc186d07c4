#pragma once
// Making and controlling tweens on the current World.
//
//   // A cup slides along the belt at one path unit per second:
//   plat::Tweens::FloatTo([this] { return move_; }, [this](float v) { Place(v); }, slot_distance, 1.0f)
//       .SetSpeedBased()
//       .SetTarget(transform())
//       .SetId(transform().GetInstanceID());
//
// Transform tweens target their transform; value tweens target nothing until
// SetTarget. A tween reads its start value when it starts playing, after its
// delay, so tweens queued one after another chain from where the previous
// one ended.
#include <functional>

#include "platform/math/color.h"
#include "platform/math/vector.h"
#include "platform/tween/tween.h"

namespace plat {

class Object;
class Transform;

class Tweens {
 public:
  // World position.
  static Tween Move(Transform& transform, Vec3 to, float duration);
  static Tween MoveLocal(Transform& transform, Vec3 to, float duration);
  // World position along `jumps` hops of height `power` above the straight line.
  static Tween Jump(Transform& transform, Vec3 to, float power, int jumps, float duration);
  // To the orientation of these Euler angles (degrees) the shortest way; made
  // relative, turns by these angles instead (a relative y of 360 is a full turn).
  static Tween Rotate(Transform& transform, Vec3 euler_degrees, float duration);
  static Tween RotateLocal(Transform& transform, Vec3 euler_degrees, float duration);
  // Local scale.
  static Tween Scale(Transform& transform, Vec3 to, float duration);
  static Tween Scale(Transform& transform, float to, float duration) {
    return Scale(transform, {to, to, to}, duration);
  }

  // Any value, read once at the start and written every frame.
  static Tween FloatTo(std::function<float()> getter, std::function<void(float)> setter, float to, float duration);
  static Tween Vector2To(std::function<Vec2()> getter, std::function<void(Vec2)> setter, Vec2 to, float duration);
  static Tween Vector3To(std::function<Vec3()> getter, std::function<void(Vec3)> setter, Vec3 to, float duration);
  static Tween ColorTo(std::function<Color()> getter, std::function<void(Color)> setter, Color to, float duration);

  static Sequence NewSequence();

  // Each returns how many tweens it ended. Only tweens outside sequences are
  // matched; a nested tween ends with its sequence.
  static int Kill(const Object& target, bool complete = false);
  static int Kill(const TweenId& id, bool complete = false);
  static int KillAll(bool complete = false);
  static int Complete(const Object& target) { return Kill(target, true); }
  static int Complete(const TweenId& id) { return Kill(id, true); }
  static bool IsTweening(const Object& target);
  static bool IsTweening(const TweenId& id);
  static int ActiveCount();
};

}  // namespace plat
