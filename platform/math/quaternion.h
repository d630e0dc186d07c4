#pragma once
#include <cmath>

#include "platform/math/vector.h"

namespace plat {

// Unit quaternion. Euler angles are in degrees and apply z, then x, then y
// (roll, pitch, yaw), matching how the game's scenes store rotations.
struct Quat {
  float x = 0, y = 0, z = 0, w = 1;

  constexpr Quat() = default;
  constexpr Quat(float x_, float y_, float z_, float w_) : x(x_), y(y_), z(z_), w(w_) {}

  static constexpr Quat Identity() { return {}; }
  static Quat Euler(Vec3 degrees);
  static Quat Euler(float x, float y, float z) { return Euler(Vec3{x, y, z}); }
  static Quat AngleAxis(float degrees, Vec3 axis) {
    // A unit axis divides by exactly 1: skipping the division changes no bit.
    const Vec3 n = axis.SqrLength() == 1.0f ? axis : axis.Normalized();
    if (n.SqrLength() < kEpsilon) return Identity();
    const float h = degrees * kDeg2Rad * 0.5f;
    const float s = std::sin(h);
    return {n.x * s, n.y * s, n.z * s, std::cos(h)};
  }
  static Quat LookRotation(Vec3 forward, Vec3 up = Vec3::Up());
  static Quat FromToRotation(Vec3 from, Vec3 to);
  static Quat Slerp(Quat a, Quat b, float t);
  // As Slerp, without clamping t: outside [0, 1] it turns on past either end.
  static Quat SlerpUnclamped(Quat a, Quat b, float t);
  static Quat Inverse(Quat q) { return {-q.x, -q.y, -q.z, q.w}; }
  static float Dot(Quat a, Quat b) { return a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w; }
  static float Angle(Quat a, Quat b);

  // Euler degrees, each brought into [0, 360).
  Vec3 EulerAngles() const;
  Quat Normalized() const {
    const float l = std::sqrt(x * x + y * y + z * z + w * w);
    if (l < 1e-12f) return Identity();
    return {x / l, y / l, z / l, w / l};
  }

  Quat operator*(Quat o) const {
    return {w * o.x + x * o.w + y * o.z - z * o.y, w * o.y - x * o.z + y * o.w + z * o.x,
            w * o.z + x * o.y - y * o.x + z * o.w, w * o.w - x * o.x - y * o.y - z * o.z};
  }
  Vec3 operator*(Vec3 v) const {
    Vec3 u{x, y, z};
    Vec3 t = Vec3::Cross(u, v) * 2.0f;
    return v + t * w + Vec3::Cross(u, t);
  }
  constexpr bool operator==(const Quat&) const = default;
};

}  // namespace plat
