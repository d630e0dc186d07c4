/*
 * Checks the VectorExtension helpers on plain values, with no world and no shared state. Two angle
 * conventions meet here: Angle and Rotate2DAround count clockwise from up, while Rotate turns
 * counter-clockwise for positive degrees. The remaining tests cover depth, conversion to integers
 * and movement along a line, including input without a usable value or direction.
 */
#include "framework/util/vector_extension.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

using plat::Vec2;
using plat::Vec3;

void ExpectNear(Vec2 actual, Vec2 expected) {
  EXPECT_NEAR(actual.x, expected.x, 1e-5f);
  EXPECT_NEAR(actual.y, expected.y, 1e-5f);
}

TEST(VectorExtension, AngleRunsClockwiseFromUpWithinZeroTo360) {
  const struct {
    Vec2 direction;
    float degrees;
  } cases[] = {
      {{0, 1}, 0},     {{1, 0}, 90},  {{0, -1}, 180}, {{-1, 0}, 270},
      {{-1, 1}, 315},  {{1, 1}, 45},  {{0, 0}, 0},    {{-0.0f, -1}, 180},
  };
  for (const auto& c : cases) {
    const float angle = VectorExtension::Angle(c.direction);
    EXPECT_NEAR(angle, c.degrees, 1e-4f) << c.direction.x << ", " << c.direction.y;
    // The range is half open, so a full turn must come out as 0. The row with x = -0.0f is there
    // because atan2 tells the two zeros apart, and straight down must still read 180.
    EXPECT_GE(angle, 0.0f);
    EXPECT_LT(angle, 360.0f);
  }
}

TEST(VectorExtension, RotationsAndPointsOnACircle) {
  ExpectNear(VectorExtension::Rotate({1, 0}, 90), {0, 1});
  ExpectNear(VectorExtension::Rotate({0, 2}, -90), {2, 0});
  // The point is placed 2 from the centre at 90 degrees, which is to the right; the old position
  // (9, 9) leaves no trace in the result.
  ExpectNear(VectorExtension::Rotate2DAround({9, 9}, {0, 0}, 2, 90), {2, 0});
  ExpectNear(VectorExtension::Rotate2DAround({}, {1, 1}, 3, 180), {1, -2});
}

TEST(VectorExtension, InsertKeepsTheDepth) {
  EXPECT_EQ(VectorExtension::insert({1, 2, 3}, {7, 8}), (Vec3{7, 8, 3}));
}

TEST(VectorExtension, ConvetPosTruncatesTowardZeroAndSaturates) {
  constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();
  constexpr int kMax = std::numeric_limits<int>::max();
  constexpr int kMin = std::numeric_limits<int>::min();
  // 3e9 is above the largest int, so it is clamped, and NaN becomes 0. A plain cast of such values
  // is undefined behaviour in C++.
  const struct {
    Vec2 v;
    plat::Vec2Int expected;
  } cases[] = {
      {{2.9f, -2.9f}, {2, -2}},   {{-0.5f, 0.5f}, {0, 0}}, {{7, -7}, {7, -7}},
      {{3e9f, -3e9f}, {kMax, kMin}}, {{kNaN, 1.5f}, {0, 1}},
  };
  for (const auto& c : cases) EXPECT_EQ(VectorExtension::ConvetPos(c.v), c.expected) << c.v.x << ", " << c.v.y;
}

TEST(VectorExtension, ChangeDestinationWalksTowardsTheTarget) {
  // The last argument is a distance, not a fraction: 2 units from y = 1 towards y = 5 give 3.
  const Vec3 p = VectorExtension::changeDestinationByDirection({1, 1, 1}, {1, 5, 1}, 2);
  EXPECT_FLOAT_EQ(p.y, 3);
  EXPECT_FLOAT_EQ(p.x, 1);
  // Past the target and backwards are both allowed.
  EXPECT_FLOAT_EQ(VectorExtension::changeDestinationByDirection({0, 0, 0}, {1, 0, 0}, 3).x, 3);
  EXPECT_FLOAT_EQ(VectorExtension::changeDestinationByDirection({0, 0, 0}, {1, 0, 0}, -1).x, -1);
}

TEST(VectorExtension, ChangeDestinationWithoutADirectionStaysPut) {
  // Start and target coincide, so the direction has no length; dividing by it would give NaN, yet
  // the start must come back exactly.
  const Vec3 p = VectorExtension::changeDestinationByDirection({2, 3, 4}, {2, 3, 4}, 5);
  EXPECT_EQ(p, (Vec3{2, 3, 4}));
}

}  // namespace
