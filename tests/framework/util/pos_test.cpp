/*
 * Checks integer grid positions, with their arithmetic and conversion, and the test of a layer
 * against a bit mask. Both are tried at the edges of 32 bits, where results must wrap instead of
 * failing.
 */
#include "framework/util/pos.h"

#include <gtest/gtest.h>

#include "framework/util/layers.h"

namespace {

TEST(Pos, ArithmeticIsComponentwiseAndWrapsOnOverflow) {
  EXPECT_EQ(Pos(1, 2) + Pos(3, -5), Pos(4, -3));
  EXPECT_EQ(Pos(1, 2) - Pos(3, -5), Pos(-2, 7));
  EXPECT_EQ(Pos(1, -2) * 3, Pos(3, -6));
  EXPECT_EQ(3 * Pos(1, -2), Pos(3, -6));
  EXPECT_EQ(Pos(INT32_MAX, INT32_MIN) + Pos(1, -1), Pos(INT32_MIN, INT32_MAX));
  // Twice INT32_MAX is 2^32 - 2, which wraps to -2.
  EXPECT_EQ(Pos(INT32_MAX, 0) * 2, Pos(-2, 0));
  EXPECT_NE(Pos::Zero, Pos::None);
  EXPECT_EQ(Pos::None, Pos(-1, -1));
}

TEST(Pos, ToVector2IntKeepsBothCoordinates) {
  EXPECT_EQ(Pos(3, -4).ToVector2Int(), plat::Vec2Int(3, -4));
  EXPECT_EQ(Pos::None.ToVector2Int(), plat::Vec2Int(-1, -1));
  EXPECT_EQ(Pos(INT32_MIN, INT32_MAX).ToVector2Int(), plat::Vec2Int(INT32_MIN, INT32_MAX));
}

TEST(Layers, MaskTestUsesTheLayerModulo32) {
  // Bit 31 is shifted as unsigned and then cast, which gives a negative mask.
  const int32_t mask = (1 << 3) | static_cast<int32_t>(1u << 31);
  EXPECT_TRUE(Layers::LayerInLayerMask(3, mask));
  // 35 mod 32 is 3, so it tests the same bit as layer 3.
  EXPECT_TRUE(Layers::LayerInLayerMask(35, mask));
  EXPECT_TRUE(Layers::LayerInLayerMask(31, mask));
  EXPECT_TRUE(Layers::LayerInLayerMask(-1, mask));  // -1 mod 32 as a shift count is 31
  EXPECT_FALSE(Layers::LayerInLayerMask(4, mask));
}

}  // namespace
