/*
 * Checks a bin that keeps its free space as a list of maximal rectangles, which may overlap.
 * TryInsert looks for the best free rectangle and reports a score without changing the bin;
 * PlaceRect then cuts the used area out of the list and prunes what lies inside another rectangle.
 * A caller must therefore place the returned rectangle itself before asking for the next one.
 */
#include "tools/packing/max_rects_bin.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using plat::Rect;

TEST(MaxRectsBinTest, AFullBinTakesTheItemExactlyAndThenNothing) {
  MaxRectsBin bin(10, 10);
  int32_t score = -1;
  const auto placed = bin.TryInsert(10, 10, score);
  ASSERT_TRUE(placed);
  EXPECT_EQ(*placed, Rect(0, 0, 10, 10));
  EXPECT_EQ(score, 0);
  EXPECT_EQ(bin.freeRectangles.size(), 1u) << "a query changes nothing";

  bin.PlaceRect(*placed);
  EXPECT_TRUE(bin.freeRectangles.empty());
  for (const auto& [w, h] : std::vector<std::pair<int, int>>{{1, 1}, {10, 10}}) {
    EXPECT_FALSE(bin.TryInsert(w, h, score));
    EXPECT_EQ(score, MaxRectsBin::kNoFit);
  }
}

TEST(MaxRectsBinTest, APlacementSplitsTheFreeRectangleAndPrunesWhatIsInside) {
  MaxRectsBin bin(10, 10);
  bin.PlaceRect({0, 0, 4, 10});
  EXPECT_EQ(bin.freeRectangles, std::vector<Rect>{Rect(4, 0, 6, 10)});

  // A placement in the middle leaves four maximal rectangles, in split order.
  MaxRectsBin middle(10, 10);
  // The used square covers 3 to 5 on both axes, leaving strips of 3 before it and 5 after it. Each
  // strip keeps the bin's full extent on the other axis, so the strips overlap at the corners.
  middle.PlaceRect({3, 3, 2, 2});
  EXPECT_EQ(middle.freeRectangles,
            (std::vector<Rect>{Rect(0, 0, 10, 3), Rect(0, 5, 10, 5), Rect(0, 0, 3, 10), Rect(5, 0, 5, 10)}));
}

TEST(MaxRectsBinTest, TheShortestLeftoverWinsInEitherOrderAndTiesKeepTheEarlier) {
  for (const bool tallFirst : {true, false}) {
    SCOPED_TRACE(tallFirst ? "4 x 10 first" : "3 x 5 first");
    MaxRectsBin bin(20, 20);
    // A 3 x 3 item leaves 1 and 7 in the 4 x 10 rectangle but 0 and 2 in the 3 x 5 one, so the
    // latter wins wherever it stands in the list.
    const Rect tall(0, 0, 4, 10), small(10, 0, 3, 5);
    bin.freeRectangles = tallFirst ? std::vector<Rect>{tall, small} : std::vector<Rect>{small, tall};
    int32_t score = 0;
    const auto placed = bin.TryInsert(3, 3, score);
    ASSERT_TRUE(placed);
    EXPECT_EQ(*placed, Rect(10, 0, 3, 3)) << "short leftover 0 beats 1";
    EXPECT_EQ(score, 2);
  }
  MaxRectsBin tie(20, 20);
  tie.freeRectangles = {{0, 0, 5, 5}, {10, 10, 5, 5}};
  int32_t score = 0;
  EXPECT_EQ(tie.TryInsert(5, 5, score), Rect(0, 0, 5, 5));
}

TEST(MaxRectsBinTest, LeftoversCountTheTruncatedSideAndTheFitTheFloatSide) {
  MaxRectsBin bin(20, 20);
  bin.freeRectangles = {{0, 0, 3.9f, 5}};
  int32_t score = 0;
  const auto placed = bin.TryInsert(3, 5, score);
  ASSERT_TRUE(placed);
  EXPECT_EQ(score, 0) << "3.9 truncates to 3";
  EXPECT_FALSE(bin.TryInsert(4, 5, score)) << "4 does not fit into 3.9";
  EXPECT_FALSE(bin.TryInsert(0, 5, score)) << "an empty item is no placement";
}

TEST(MaxRectsBinTest, PruningRemovesContainedRectanglesAndTheEarlierOfTwoEqualOnes) {
  MaxRectsBin bin(10, 10);
  // A placement outside every free rectangle leaves the list as it was, then prunes it.
  bin.freeRectangles = {{0, 0, 5, 5}, {0, 0, 10, 10}, {2, 2, 3, 3}, {0, 0, 10, 10}};
  // Two equal rectangles contain each other, so pruning must drop just one of them; dropping both
  // would lose the whole free area.
  bin.PlaceRect({50, 50, 1, 1});
  EXPECT_EQ(bin.freeRectangles, std::vector<Rect>{Rect(0, 0, 10, 10)});
}

}  // namespace
