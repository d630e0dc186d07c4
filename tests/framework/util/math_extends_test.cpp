#include "framework/util/math_extends.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>

#include "framework/util/vector2_ultis.h"

namespace {

using plat::Vec3;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

void ExpectNear(Vec3 actual, Vec3 expected, float eps = 1e-4f) {
  EXPECT_NEAR(actual.x, expected.x, eps);
  EXPECT_NEAR(actual.y, expected.y, eps);
  EXPECT_NEAR(actual.z, expected.z, eps);
}

TEST(MathExtends, ClampTakesTheUpperBoundFirst) {
  EXPECT_EQ(MathExtends::Clamp(5, 10, 0), 5);
  EXPECT_EQ(MathExtends::Clamp(-3, 10, 0), 0);
  EXPECT_EQ(MathExtends::Clamp(12, 10, 0), 10);
  EXPECT_EQ(MathExtends::Clamp(std::string("m"), std::string("t"), std::string("c")), "m");
  // Bounds given the usual way round: the lower test wins for values below it.
  EXPECT_EQ(MathExtends::Clamp(5, 0, 10), 10);
  EXPECT_EQ(MathExtends::Clamp(-1, 0, 10), 10);
}

TEST(MathExtends, LevelArcRisesStraightUp) {
  ExpectNear(MathExtends::paraboldDraw({0, 0, 0}, {4, 0, 0}, 2, 0.5f), {2, 2, 0});
  ExpectNear(MathExtends::paraboldDraw({0, 0, 0}, {4, 0.05f, 0}, 2, 0.5f), {2, 2.025f, 0});
  ExpectNear(MathExtends::paraboldDraw({0, 0, 0}, {4, 0, 0}, 2, 0), {0, 0, 0});
  ExpectNear(MathExtends::paraboldDraw({0, 0, 0}, {4, 0, 0}, 2, 1), {4, 0, 0});
  ExpectNear(MathExtends::paraboldDraw({0, 0, 0}, {4, 0, 0}, 2, 0.25f), {1, 1.5f, 0});
}

TEST(MathExtends, SlopedArcBendsAwayFromTheLineTheSameWayInBothDirections) {
  const float k = 1 / std::sqrt(2.0f);
  const Vec3 bent{1 - k, 1 + k, 0};  // the midpoint pushed up and back, square to the line
  ExpectNear(MathExtends::paraboldDraw({0, 0, 0}, {2, 2, 0}, 1, 0.5f), bent);
  ExpectNear(MathExtends::paraboldDraw({2, 2, 0}, {0, 0, 0}, 1, 0.5f), bent);
  // A purely vertical drop has no side to bend to.
  ExpectNear(MathExtends::paraboldDraw({0, 3, 0}, {0, 0, 0}, 1, 0.5f), {0, 1.5f, 0});
}

TEST(MathExtends, SampleParabolaIsTheSameArc) {
  for (float t : {0.1f, 0.5f, 0.8f})
    EXPECT_EQ(Vector2Ultis::SampleParabola({0, 1, 2}, {3, 5, 1}, 1.5f, t),
              MathExtends::paraboldDraw({0, 1, 2}, {3, 5, 1}, 1.5f, t));
}

TEST(MathExtends, ParabolLengthStopsOneHundredthShort) {
  EXPECT_NEAR(Vector2Ultis::ParabolLength({0, 0, 0}, {1, 0, 0}, 0), 0.99f, 1e-5f);
  // Depth is not measured.
  EXPECT_NEAR(Vector2Ultis::ParabolLength({0, 0, 0}, {0, 0, 10}, 0), 0, 1e-5f);
  const float arc = Vector2Ultis::ParabolLength({0, 0, 0}, {4, 0, 0}, 2);
  EXPECT_GT(arc, 5.5f);  // longer than the chord, shorter than up-over-down
  EXPECT_LT(arc, 8.0f);
}

TEST(MathExtends, UnclampedLerps) {
  EXPECT_FLOAT_EQ(MathExtends::LerpWithOutClamp(2, 4, 1.5f), 5);
  EXPECT_FLOAT_EQ(MathExtends::LerpWithOutClamp(2, 4, -1), 0);
  EXPECT_FLOAT_EQ(MathExtends::InverseLerpWithOutClamp(2, 2, 7), 1);
  EXPECT_FLOAT_EQ(MathExtends::InverseLerpWithOutClamp(0, 10, 15), 1.5f);
  // The divisor is |a - b|: from 10 down to 0, the value still falls.
  EXPECT_FLOAT_EQ(MathExtends::InverseLerpWithOutClamp(10, 0, 5), -0.5f);
}

TEST(MathExtends, IntersectLineKeepsTheEndsInsideTheSpan) {
  EXPECT_THAT(MathExtends::intersectLine(0, 10, 5, 15), ElementsAre(5));
  EXPECT_THAT(MathExtends::intersectLine(0, 10, -1, 11), IsEmpty());
  EXPECT_THAT(MathExtends::intersectLine(10, 0, 0, 10), ElementsAre(0, 10));  // inclusive, either order
}

}  // namespace
