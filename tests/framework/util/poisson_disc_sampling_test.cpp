/*
 * Checks random points that keep a minimum distance inside a rectangle, first through the full
 * generator and then through its candidate test on a hand-made grid. The generator draws from the
 * shared random source, so each fixture test seeds it first.
 */
#include "framework/util/poisson_disc_sampling.h"

#include <gtest/gtest.h>

#include <memory>

#include "platform/random/random.h"

namespace {

class PoissonDiscSamplingTest : public ::testing::Test {
 protected:
  void SetUp() override { plat::Random::InitState(5); }
  void TearDown() override { plat::Random::SetSource(nullptr); }
};

TEST_F(PoissonDiscSamplingTest, PointsStayInsideTheRegionAndApartByTheRadius) {
  // The last case is a strip narrower than its radius, where points can spread along one axis
  // alone.
  const struct {
    float radius;
    plat::Vec2 size;
  } cases[] = {{1.0f, {10, 6}}, {0.5f, {3, 3}}, {2.0f, {20, 1}}};
  for (const auto& c : cases) {
    const auto points = PoissonDiscSampling::GeneratePoints(c.radius, c.size, 30);
    ASSERT_FALSE(points.empty());
    for (size_t i = 0; i < points.size(); ++i) {
      EXPECT_GE(points[i].x, 0);
      EXPECT_LT(points[i].x, c.size.x);
      EXPECT_GE(points[i].y, 0);
      EXPECT_LT(points[i].y, c.size.y);
      // Compares all pairs rather than grid neighbours, so a point the grid search overlooked
      // would show up here.
      for (size_t j = i + 1; j < points.size(); ++j)
        EXPECT_GE(plat::Vec2::Distance(points[i], points[j]), c.radius) << i << " " << j;
    }
  }
}

TEST_F(PoissonDiscSamplingTest, FillsTheRegionDensely) {
  // Discs of half the radius never overlap, so area bounds the count from above;
  // a maximal packing covers at least a quarter of that.
  const auto points = PoissonDiscSampling::GeneratePoints(1.0f, {10, 10}, 30);
  EXPECT_GT(points.size(), 40u);
  EXPECT_LT(points.size(), 150u);
}

TEST_F(PoissonDiscSamplingTest, SameSeedSamePoints) {
  const auto first = PoissonDiscSampling::GeneratePoints(1.0f, {5, 5}, 10);
  // The first run has advanced the random source, so it needs the seed from SetUp() again.
  plat::Random::InitState(5);
  EXPECT_EQ(PoissonDiscSampling::GeneratePoints(1.0f, {5, 5}, 10), first);
}

TEST_F(PoissonDiscSamplingTest, UnusableInputGivesNoPoints) {
  EXPECT_TRUE(PoissonDiscSampling::GeneratePoints(0, {5, 5}, 30).empty());
  EXPECT_TRUE(PoissonDiscSampling::GeneratePoints(-1, {5, 5}, 30).empty());
  EXPECT_TRUE(PoissonDiscSampling::GeneratePoints(std::nanf(""), {5, 5}, 30).empty());
  EXPECT_TRUE(PoissonDiscSampling::GeneratePoints(1, {0, 5}, 30).empty());
  // Cells this small over a region this large would need far too many of them for a grid.
  EXPECT_TRUE(PoissonDiscSampling::GeneratePoints(1e-9f, {1e9f, 1e9f}, 30).empty());
  EXPECT_TRUE(PoissonDiscSampling::GeneratePoints(1, {5, 5}, 0).empty());
}

TEST(PoissonDiscSampling, CandidateTestLooksTwoCellsAround) {
  PoissonDiscSampling::Grid grid;
  // The side is radius / sqrt(2), so the diagonal equals the radius and a cell holds at most one
  // point.
  grid.cellSize = 1 / 1.4142135f;
  grid.columns = grid.rows = 8;
  grid.cells.assign(64, 0);
  const std::vector<plat::Vec2> points{{1.0f, 1.0f}};
  // Cells store the point's index plus one, since 0 marks an empty cell.
  grid.At(grid.ColumnOf(1.0f), grid.RowOf(1.0f)) = 1;

  // The distance is sqrt(0.5), about 0.71, which is below the radius of 1; the next candidate is
  // about 1.41 away and passes.
  EXPECT_FALSE(PoissonDiscSampling::IsValid({1.5f, 1.5f}, {5, 5}, 1, points, grid));
  EXPECT_TRUE(PoissonDiscSampling::IsValid({2.0f, 2.0f}, {5, 5}, 1, points, grid));
  EXPECT_FALSE(PoissonDiscSampling::IsValid({5.0f, 2.0f}, {5, 5}, 1, points, grid));  // x == width is outside
  EXPECT_FALSE(PoissonDiscSampling::IsValid({-0.1f, 2.0f}, {5, 5}, 1, points, grid));
}

}  // namespace
