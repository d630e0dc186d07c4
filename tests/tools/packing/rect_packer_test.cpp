/*
 * Checks a packer that tries an item upright and turned by a quarter and keeps the better
 * placement. Insert returns the rectangle as packed, reports through its last argument whether it
 * was turned, and updates the free list itself. That flag starts with the opposite of the expected
 * value in several cases, so a call that left it alone would fail.
 */
#include "tools/packing/rect_packer.h"

#include <gtest/gtest.h>

#include "platform/log/log.h"

namespace {

using plat::Rect;

TEST(RectPackerTest, AnItemThatFitsOnlyTurnedGoesTurnedAndSaysSo) {
  plat::LogCapture log;
  RectPacker packer(10, 4);
  bool turned = false;
  EXPECT_EQ(packer.Insert(4, 10, turned), Rect(0, 0, 10, 4));
  EXPECT_TRUE(turned);
  EXPECT_EQ(log.Count("vao day"), 1u);
  EXPECT_TRUE(packer.freeRectangles.empty());
}

TEST(RectPackerTest, AnUprightFitLeavesOverlappingFreeRectangles) {
  plat::LogCapture log;
  RectPacker packer(10, 4);
  bool turned = true;
  EXPECT_EQ(packer.Insert(4, 3, turned), Rect(0, 0, 4, 3));
  EXPECT_FALSE(turned);
  EXPECT_FALSE(log.Contains("vao day")) << "the turned try (score 11) does not beat the upright one (7)";
  // The two free rectangles share the area from (4, 3) to (10, 4), as both are kept at their
  // largest extent.
  EXPECT_EQ(packer.freeRectangles, (std::vector<Rect>{Rect(4, 0, 6, 4), Rect(0, 3, 10, 1)}));
}

TEST(RectPackerTest, TheTurnedTryWinsOnlyWithAStrictlyLowerScore) {
  RectPacker square(5, 5);
  bool turned = true;
  EXPECT_EQ(square.Insert(2, 3, turned), Rect(0, 0, 2, 3));
  EXPECT_FALSE(turned) << "equal scores keep the upright placement";

  RectPacker wide(6, 3);
  EXPECT_EQ(wide.Insert(3, 6, turned), Rect(0, 0, 6, 3));
  EXPECT_TRUE(turned);
}

TEST(RectPackerTest, AnItemThatFitsNowhereChangesNothing) {
  // An item of 5 x 1 is too long for a 4 x 4 bin either way, and the flag is still written as
  // false.
  RectPacker packer(4, 4);
  bool turned = true;
  EXPECT_FALSE(packer.Insert(5, 1, turned));
  EXPECT_FALSE(turned);
  EXPECT_EQ(packer.freeRectangles, std::vector<Rect>{Rect(0, 0, 4, 4)});
}

}  // namespace
