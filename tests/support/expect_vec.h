#pragma once
// Component-wise comparisons of engine vectors for tests.
#include <gtest/gtest.h>

#include "platform/math/vector.h"

namespace plat::test {

inline void ExpectNear(Vec3 actual, Vec3 expected, float tolerance = 1e-4f) {
  EXPECT_NEAR(actual.x, expected.x, tolerance);
  EXPECT_NEAR(actual.y, expected.y, tolerance);
  EXPECT_NEAR(actual.z, expected.z, tolerance);
}

}  // namespace plat::test
