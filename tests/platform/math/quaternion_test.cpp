#include "platform/math/quaternion.h"

#include <gtest/gtest.h>

#include "support/expect_vec.h"

#include "platform/math/mathf.h"

namespace plat {
namespace {

void ExpectNear(Vec3 a, Vec3 b) { test::ExpectNear(a, b, 1e-3f); }

TEST(Quaternion, EulerRoundTripsIntoZeroTo360) {
  const Vec3 cases[] = {{0, 0, 0}, {10, 20, 30}, {0, 270, 0}, {350, 45, 5}, {30, 0, 300}};
  for (Vec3 e : cases) ExpectNear(Quat::Euler(e).EulerAngles(), e);
  ExpectNear(Quat::Euler(0, -90, 0).EulerAngles(), {0, 270, 0});
}

TEST(Quaternion, RotatesVectorsLikeTheAxesSay) {
  ExpectNear(Quat::Euler(0, 90, 0) * Vec3::Forward(), Vec3::Right());
  ExpectNear(Quat::Euler(90, 0, 0) * Vec3::Forward(), Vec3::Down());
  ExpectNear(Quat::Euler(0, 0, 90) * Vec3::Right(), Vec3::Up());
  ExpectNear(Quat::LookRotation(Vec3::Right()) * Vec3::Forward(), Vec3::Right());
  ExpectNear(Quat::FromToRotation(Vec3::Up(), Vec3::Forward()) * Vec3::Up(), Vec3::Forward());
}

TEST(Mathf, FloatToIntConversionsSaturate) {
  EXPECT_EQ(Mathf::FloorToInt(1e20f), INT32_MAX);
  EXPECT_EQ(Mathf::FloorToInt(-1e20f), INT32_MIN);
  EXPECT_EQ(Mathf::RoundToInt(std::nanf("")), 0);
  EXPECT_EQ(Mathf::RoundToInt(2.5f), 2);
  EXPECT_FLOAT_EQ(Mathf::Repeat(-30.0f, 360.0f), 330.0f);
}

}  // namespace
}  // namespace plat
