#include "platform/spline/spline.h"

#include <gtest/gtest.h>

#include <cmath>

#include "platform/log/log.h"

namespace plat {
namespace {

void ExpectNear(Vec3 a, Vec3 b, float eps = 1e-4f) {
  EXPECT_NEAR(a.x, b.x, eps);
  EXPECT_NEAR(a.y, b.y, eps);
  EXPECT_NEAR(a.z, b.z, eps);
}

Spline Circle(float radius, int points) {
  std::vector<Vec3> p;
  for (int i = 0; i < points; ++i) {
    const float a = 2 * kPi * static_cast<float>(i) / static_cast<float>(points);
    p.push_back({radius * std::cos(a), 0, radius * std::sin(a)});
  }
  return Spline(p, true);
}

TEST(Spline, AStraightLineIsExactAndEvenlyParameterisedByLength) {
  const Spline line({{0, 0, 0}, {4, 0, 0}});
  EXPECT_NEAR(line.Length(), 4.0f, 1e-4f);
  ExpectNear(line.Evaluate(0.25f), {1, 0, 0});
  ExpectNear(line.Evaluate(1.0f), {4, 0, 0});
  ExpectNear(line.Tangent(0.5f), {1, 0, 0});
  // Points spaced unevenly along a line: t follows length, not the point index.
  const Spline uneven({{0, 0, 0}, {1, 0, 0}, {4, 0, 0}});
  EXPECT_NEAR(uneven.Length(), 4.0f, 1e-3f);
  for (float t : {0.1f, 0.25f, 0.5f, 0.9f}) EXPECT_NEAR(uneven.Evaluate(t).x, 4 * t, 2e-3f) << t;
  // Outside [0, 1] an open curve holds its ends.
  ExpectNear(line.Evaluate(-2), {0, 0, 0});
  ExpectNear(line.Evaluate(3), {4, 0, 0});
  ExpectNear(line.Evaluate(std::nanf("")), {0, 0, 0});
}

TEST(Spline, AClosedLoopThroughPointsOfACircleFollowsTheCircle) {
  const Spline loop = Circle(2, 8);
  EXPECT_NEAR(loop.Length(), 4 * kPi, 4 * kPi * 0.005f);
  const int n = 32;
  const float step = loop.Length() / n;
  for (int i = 0; i < n; ++i) {
    const float t = static_cast<float>(i) / n;
    const Vec3 p = loop.Evaluate(t);
    EXPECT_NEAR(p.Length(), 2.0f, 0.02f) << t;
    EXPECT_NEAR(p.y, 0.0f, 1e-6f);
    // Equal steps of t are equal steps along the curve.
    EXPECT_NEAR(Vec3::Distance(p, loop.Evaluate(static_cast<float>(i + 1) / n)), step, step * 0.01f) << t;
    // The direction of travel runs round the circle, square to the radius (within the
    // couple of degrees that eight points leave between them).
    EXPECT_NEAR(Vec3::Dot(loop.Tangent(t), p.Normalized()), 0.0f, 0.04f) << t;
  }
  // The curve passes through its points, which the symmetry puts at equal shares of the length,
  // and there it runs exactly square to the radius.
  for (int i = 0; i < 8; ++i) {
    const float t = static_cast<float>(i) / 8;
    ExpectNear(loop.Evaluate(t), loop.Point(i), 2e-3f);
    EXPECT_NEAR(Vec3::Dot(loop.Tangent(t), loop.Point(i).Normalized()), 0.0f, 1e-3f) << i;
  }
  ExpectNear(loop.Evaluate(0), {2, 0, 0});
  ExpectNear(loop.Evaluate(1), {2, 0, 0});
  ExpectNear(loop.Evaluate(1.25f), loop.Evaluate(0.25f));
}

TEST(Spline, EditsRebuildTheLengthAndBadIndicesChangeNothing) {
  Spline s({{0, 0, 0}, {2, 0, 0}});
  s.AddPoint({2, 2, 0});
  EXPECT_GT(s.Length(), 4.0f);
  s.RemovePoint(2);
  EXPECT_NEAR(s.Length(), 2.0f, 1e-4f);
  s.InsertPoint(0, {-1, 0, 0});
  EXPECT_NEAR(s.Length(), 3.0f, 1e-3f);
  s.SetPoint(0, {-3, 0, 0});
  EXPECT_NEAR(s.Length(), 5.0f, 1e-3f);
  LogCapture log;
  s.SetPoint(3, {9, 9, 9});
  s.RemovePoint(-1);
  s.InsertPoint(5, {9, 9, 9});
  EXPECT_EQ(log.Lines().size(), 3u);
  EXPECT_EQ(s.PointCount(), 3);
  EXPECT_NEAR(s.Length(), 5.0f, 1e-3f);
}

TEST(Spline, DegenerateCurvesGiveDefinedAnswers) {
  const Spline empty;
  EXPECT_EQ(empty.Length(), 0.0f);
  ExpectNear(empty.Evaluate(0.5f), {0, 0, 0});
  ExpectNear(empty.Tangent(0.5f), Vec3::Forward());
  const Spline single({{1, 2, 3}});
  ExpectNear(single.Evaluate(0.7f), {1, 2, 3});
  // Repeated points leave no NaN behind.
  const Spline repeated({{0, 0, 0}, {0, 0, 0}, {1, 0, 0}, {1, 0, 0}});
  EXPECT_NEAR(repeated.Length(), 1.0f, 1e-3f);
  for (float t : {0.0f, 0.3f, 0.6f, 1.0f}) {
    const Vec3 p = repeated.Evaluate(t);
    EXPECT_FALSE(std::isnan(p.x) || std::isnan(p.y) || std::isnan(p.z)) << t;
    EXPECT_FALSE(std::isnan(repeated.Tangent(t).x)) << t;
  }
}

}  // namespace
}  // namespace plat
