/*
 * Builds and applies 4x4 transforms stored as m[column][row], with the translation in column 3 and
 * vectors multiplied on the right. The projections map depth from the near and far distances to -1
 * and 1 and look along positive z. Multiply is the shared core of the point and vector methods,
 * which differ in the w they pass in and in what they do with the resulting w.
 */
#include "platform/math/matrix.h"

#include <cmath>

namespace plat {

// Scales first, then rotates, then translates: each of the first three columns is a scaled axis
// turned by q.
Mat4 Mat4::TRS(Vec3 t, Quat q, Vec3 s) {
  const Vec3 x = q * Vec3{s.x, 0, 0};
  const Vec3 y = q * Vec3{0, s.y, 0};
  const Vec3 z = q * Vec3{0, 0, s.z};
  Mat4 r;
  r.m[0][0] = x.x; r.m[0][1] = x.y; r.m[0][2] = x.z; r.m[0][3] = 0;
  r.m[1][0] = y.x; r.m[1][1] = y.y; r.m[1][2] = y.z; r.m[1][3] = 0;
  r.m[2][0] = z.x; r.m[2][1] = z.y; r.m[2][2] = z.z; r.m[2][3] = 0;
  r.m[3][0] = t.x; r.m[3][1] = t.y; r.m[3][2] = t.z; r.m[3][3] = 1;
  return r;
}

Mat4 Mat4::Perspective(float fov, float aspect, float n, float f) {
  Mat4 r;
  // The cotangent of half the vertical angle, with fov in degrees: 90 gives tan(45°) = 1, so t =
  // 1.
  const float t = 1.0f / std::tan(fov * kDeg2Rad * 0.5f);
  r.m[0][0] = aspect > 0 ? t / aspect : t;
  r.m[1][1] = t;
  // With n = 1 and f = 3 this is 2 and m[3][2] is -3. Depth 1 gives (2 - 3) / 1 = -1 and depth 3
  // gives (6 - 3) / 3 = 1. n and f must differ.
  r.m[2][2] = (f + n) / (f - n);
  // Copies z into w, so the later division by w makes distant things smaller.
  r.m[2][3] = 1;
  r.m[3][2] = -2 * f * n / (f - n);
  r.m[3][3] = 0;
  return r;
}

Mat4 Mat4::Orthographic(float half_height, float aspect, float n, float f) {
  Mat4 r;
  // Half the visible width: half_height 5 and aspect 2 give 10, so x = 10 lands on 1.
  const float hw = half_height * aspect;
  r.m[0][0] = hw > 0 ? 1.0f / hw : 1.0f;
  r.m[1][1] = half_height > 0 ? 1.0f / half_height : 1.0f;
  r.m[2][2] = 2.0f / (f - n);
  r.m[3][2] = -(f + n) / (f - n);
  return r;
}

Mat4 Mat4::operator*(const Mat4& o) const {
  Mat4 r;
  for (int c = 0; c < 4; ++c)
    for (int row = 0; row < 4; ++row) {
      float v = 0;
      // Column c of the result is this matrix applied to column c of o, so in a * b the transform
      // b acts first.
      for (int k = 0; k < 4; ++k) v += m[k][row] * o.m[c][k];
      r.m[c][row] = v;
    }
  return r;
}

Vec4 Mat4::Multiply(Vec4 v) const {
  return {m[0][0] * v.x + m[1][0] * v.y + m[2][0] * v.z + m[3][0] * v.w,
          m[0][1] * v.x + m[1][1] * v.y + m[2][1] * v.z + m[3][1] * v.w,
          m[0][2] * v.x + m[1][2] * v.y + m[2][2] * v.z + m[3][2] * v.w,
          m[0][3] * v.x + m[1][3] * v.y + m[2][3] * v.z + m[3][3] * v.w};
}

Vec3 Mat4::MultiplyPoint(Vec3 p) const {
  const Vec4 r = Multiply({p.x, p.y, p.z, 1});
  // A w near zero, such as a point at depth 0 under Perspective, would divide by almost nothing;
  // its coordinates are returned undivided.
  const float w = std::fabs(r.w) > 1e-12f ? r.w : 1.0f;
  return {r.x / w, r.y / w, r.z / w};
}

Vec3 Mat4::MultiplyPoint3x4(Vec3 p) const {
  // Skips the division, so it suits matrices whose last row is 0, 0, 0, 1, as TRS builds them.
  const Vec4 r = Multiply({p.x, p.y, p.z, 1});
  return {r.x, r.y, r.z};
}

Vec3 Mat4::MultiplyVector(Vec3 v) const {
  // With w = 0 the translation column drops out, leaving rotation and scale.
  const Vec4 r = Multiply({v.x, v.y, v.z, 0});
  return {r.x, r.y, r.z};
}

Mat4 Mat4::Inverse() const {
  // Flat view of the columns: a[4 * column + row], so a[12] to a[14] hold the translation.
  const float* a = &m[0][0];
  float inv[16];
  // The sixteen lines fill inv with the transposed cofactors; dividing them by the determinant
  // gives the inverse.
  inv[0] = a[5] * a[10] * a[15] - a[5] * a[11] * a[14] - a[9] * a[6] * a[15] + a[9] * a[7] * a[14] + a[13] * a[6] * a[11] - a[13] * a[7] * a[10];
  inv[4] = -a[4] * a[10] * a[15] + a[4] * a[11] * a[14] + a[8] * a[6] * a[15] - a[8] * a[7] * a[14] - a[12] * a[6] * a[11] + a[12] * a[7] * a[10];
  inv[8] = a[4] * a[9] * a[15] - a[4] * a[11] * a[13] - a[8] * a[5] * a[15] + a[8] * a[7] * a[13] + a[12] * a[5] * a[11] - a[12] * a[7] * a[9];
  inv[12] = -a[4] * a[9] * a[14] + a[4] * a[10] * a[13] + a[8] * a[5] * a[14] - a[8] * a[6] * a[13] - a[12] * a[5] * a[10] + a[12] * a[6] * a[9];
  inv[1] = -a[1] * a[10] * a[15] + a[1] * a[11] * a[14] + a[9] * a[2] * a[15] - a[9] * a[3] * a[14] - a[13] * a[2] * a[11] + a[13] * a[3] * a[10];
  inv[5] = a[0] * a[10] * a[15] - a[0] * a[11] * a[14] - a[8] * a[2] * a[15] + a[8] * a[3] * a[14] + a[12] * a[2] * a[11] - a[12] * a[3] * a[10];
  inv[9] = -a[0] * a[9] * a[15] + a[0] * a[11] * a[13] + a[8] * a[1] * a[15] - a[8] * a[3] * a[13] - a[12] * a[1] * a[11] + a[12] * a[3] * a[9];
  inv[13] = a[0] * a[9] * a[14] - a[0] * a[10] * a[13] - a[8] * a[1] * a[14] + a[8] * a[2] * a[13] + a[12] * a[1] * a[10] - a[12] * a[2] * a[9];
  inv[2] = a[1] * a[6] * a[15] - a[1] * a[7] * a[14] - a[5] * a[2] * a[15] + a[5] * a[3] * a[14] + a[13] * a[2] * a[7] - a[13] * a[3] * a[6];
  inv[6] = -a[0] * a[6] * a[15] + a[0] * a[7] * a[14] + a[4] * a[2] * a[15] - a[4] * a[3] * a[14] - a[12] * a[2] * a[7] + a[12] * a[3] * a[6];
  inv[10] = a[0] * a[5] * a[15] - a[0] * a[7] * a[13] - a[4] * a[1] * a[15] + a[4] * a[3] * a[13] + a[12] * a[1] * a[7] - a[12] * a[3] * a[5];
  inv[14] = -a[0] * a[5] * a[14] + a[0] * a[6] * a[13] + a[4] * a[1] * a[14] - a[4] * a[2] * a[13] - a[12] * a[1] * a[6] + a[12] * a[2] * a[5];
  inv[3] = -a[1] * a[6] * a[11] + a[1] * a[7] * a[10] + a[5] * a[2] * a[11] - a[5] * a[3] * a[10] - a[9] * a[2] * a[7] + a[9] * a[3] * a[6];
  inv[7] = a[0] * a[6] * a[11] - a[0] * a[7] * a[10] - a[4] * a[2] * a[11] + a[4] * a[3] * a[10] + a[8] * a[2] * a[7] - a[8] * a[3] * a[6];
  inv[11] = -a[0] * a[5] * a[11] + a[0] * a[7] * a[9] + a[4] * a[1] * a[11] - a[4] * a[3] * a[9] - a[8] * a[1] * a[7] + a[8] * a[3] * a[5];
  inv[15] = a[0] * a[5] * a[10] - a[0] * a[6] * a[9] - a[4] * a[1] * a[10] + a[4] * a[2] * a[9] + a[8] * a[1] * a[6] - a[8] * a[2] * a[5];
  // Expands along the first column, reusing the cofactors already computed.
  const float det = a[0] * inv[0] + a[1] * inv[4] + a[2] * inv[8] + a[3] * inv[12];
  // A matrix that flattens space has no inverse, and the caller gets the identity with no other
  // sign. Very small scales count as well: 1e-7 on all three axes gives a determinant of about
  // 1e-21.
  if (std::fabs(det) < 1e-20f) return Identity();
  Mat4 r;
  float* o = &r.m[0][0];
  for (int i = 0; i < 16; ++i) o[i] = inv[i] / det;
  return r;
}

}  // namespace plat
