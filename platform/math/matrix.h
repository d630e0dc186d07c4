#pragma once
#include "platform/math/quaternion.h"
#include "platform/math/vector.h"

namespace plat {

// Column-major 4x4 matrix (m[column][row]), as OpenGL reads it.
struct Mat4 {
  float m[4][4] = {{1, 0, 0, 0}, {0, 1, 0, 0}, {0, 0, 1, 0}, {0, 0, 0, 1}};

  static Mat4 Identity() { return {}; }
  static Mat4 TRS(Vec3 t, Quat r, Vec3 s);
  static Mat4 Translate(Vec3 t) { return TRS(t, Quat::Identity(), Vec3::One()); }
  // Perspective with vertical field of view in degrees; maps view-space z
  // forward (left-handed) to OpenGL clip space.
  static Mat4 Perspective(float fov_degrees, float aspect, float near_plane, float far_plane);
  static Mat4 Orthographic(float half_height, float aspect, float near_plane, float far_plane);

  Mat4 operator*(const Mat4& o) const;
  Vec3 MultiplyPoint(Vec3 p) const;  // with perspective divide
  Vec3 MultiplyPoint3x4(Vec3 p) const;
  Vec3 MultiplyVector(Vec3 v) const;
  Vec4 Multiply(Vec4 v) const;
  Mat4 Inverse() const;  // general inverse; a singular matrix gives identity
  Vec3 GetColumn3(int c) const { return {m[c][0], m[c][1], m[c][2]}; }
};

}  // namespace plat
