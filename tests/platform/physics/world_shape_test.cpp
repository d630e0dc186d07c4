/*
 * Checks ray and overlap queries against a deliberately simple point-in-shape test. Inside is the
 * reference: one test walks along a ray until Inside turns true and compares that distance with
 * RaycastShape, another samples points from one shape's bounds to look for one that lies in both
 * shapes. RandomShape feeds both from fixed seeds, so a failing case number names the same shapes
 * when the same build runs again. A table of hand-made pairs then covers borderline distances that
 * random shapes would seldom hit.
 */
#include "platform/physics/world_shape.h"

#include <gtest/gtest.h>

#include <random>

namespace plat {
namespace {

// A point exactly on the surface counts as inside, since only what lies strictly beyond is
// rejected. The box case projects the offset on each axis, so it needs axes of unit length to
// compare with half_extents.
bool Inside(const WorldShape& s, Vec3 p) {
  switch (s.kind) {
    case ColliderShape::Box: {
      const Vec3 d = p - s.center;
      for (int i = 0; i < 3; ++i)
        if (std::fabs(Vec3::Dot(d, s.axes[i])) > s.half_extents[i]) return false;
      return true;
    }
    case ColliderShape::Sphere:
      return (p - s.center).SqrLength() <= s.radius * s.radius;
    case ColliderShape::Capsule: {
      const Vec3 ab = s.segment_b - s.segment_a;
      const float len2 = ab.SqrLength();
      // Finds the nearest point of the segment as a share of its length. For a segment from
      // (0,0,0) to (0,2,0) and p at (0,3,0), 6 / 4 = 1.5 is clamped to 1, so the distance is taken
      // from the end. A segment of zero length would divide by zero, so it is treated as a sphere
      // round segment_a.
      const float t = len2 > 0 ? std::clamp(Vec3::Dot(p - s.segment_a, ab) / len2, 0.0f, 1.0f) : 0.0f;
      return (p - (s.segment_a + ab * t)).SqrLength() <= s.radius * s.radius;
    }
  }
  return false;
}

WorldShape RandomShape(std::mt19937& rng) {
  // Centres stay within 2 of the origin on each axis and sizes between 0.2 and 1.5, so that pairs
  // both overlap and miss often enough for the counts asserted below.
  std::uniform_real_distribution<float> pos(-2, 2), angle(0, 360), size(0.2f, 1.5f);
  const Vec3 c{pos(rng), pos(rng), pos(rng)};
  switch (rng() % 3) {
    case 0: return WorldShape::Box(c, Quat::Euler(angle(rng), angle(rng), angle(rng)), {size(rng), size(rng), size(rng)});
    case 1: return WorldShape::Sphere(c, size(rng));
    default: {
      // Half of the capsule's axis, turned at random. Adding and subtracting it keeps c the
      // midpoint.
      const Vec3 half = Quat::Euler(angle(rng), angle(rng), angle(rng)) * Vec3{0, size(rng), 0};
      return WorldShape::Capsule(c - half, c + half, size(rng) * 0.6f);
    }
  }
}

// Against a march along the ray with the inside test: the entry found must be
// the first inside point, and a ray that starts inside must report nothing.
TEST(WorldShape, RayEntryMatchesAMarchThroughRandomShapes) {
  std::mt19937 rng(11);
  std::uniform_real_distribution<float> pos(-5, 5);
  constexpr float kStep = 0.002f, kLength = 12;
  int hits = 0;
  for (int i = 0; i < 400; ++i) {
    const WorldShape shape = RandomShape(rng);
    const Vec3 origin{pos(rng), pos(rng), pos(rng)};
    // Aims within 1 of the centre on each axis (5 * 0.2), so rays hit often but can also pass by.
    const Vec3 dir = (shape.center + Vec3{pos(rng), pos(rng), pos(rng)} * 0.2f - origin).Normalized();
    const auto hit = RaycastShape(shape, origin, dir, kLength);
    if (Inside(shape, origin)) {
      EXPECT_FALSE(hit) << "case " << i;
      continue;
    }
    // Stays -1 when the march meets nothing. An origin inside the shape has already been dealt
    // with above.
    float marched = -1;
    for (float t = 0; t <= kLength; t += kStep)
      if (Inside(shape, origin + dir * t)) {
        marched = t;
        break;
      }
    // Must stop the test on a mismatch, because the lines below compare the two distances and need
    // both.
    ASSERT_EQ(hit.has_value(), marched >= 0) << "case " << i;
    if (!hit) continue;
    ++hits;
    // The march stops at the first sample past the true entry, up to one step late; the second
    // step leaves room for rounding in the summed t.
    EXPECT_NEAR(hit->distance, marched, 2 * kStep) << "case " << i;
    EXPECT_NEAR(hit->normal.Length(), 1, 1e-4f);
    // The normal points out: a little way back along it the point is outside.
    EXPECT_FALSE(Inside(shape, origin + dir * hit->distance + hit->normal * 0.01f)) << "case " << i;
  }
  // Keeps the test from passing with hardly any real comparisons made.
  EXPECT_GT(hits, 200);
}

// Any common point found by sampling proves an overlap the test must see; a
// pair the test calls separate must show no common point.
TEST(WorldShape, OverlapNeverMissesACommonPoint) {
  std::mt19937 rng(5);
  std::uniform_real_distribution<float> unit(0, 1);
  int overlapping = 0, separate = 0;
  for (int i = 0; i < 600; ++i) {
    const WorldShape a = RandomShape(rng), b = RandomShape(rng);
    const bool overlap = ShapesOverlap(a, b);
    EXPECT_EQ(overlap, ShapesOverlap(b, a)) << "case " << i;
    const Bounds ab = a.bounds();
    bool common = false;
    // Sampling a's bounds is enough, since a common point must lie in a.
    for (int k = 0; k < 2500 && !common; ++k) {
      const Vec3 p = ab.min() + Vec3::Scale(ab.size(), {unit(rng), unit(rng), unit(rng)});
      common = Inside(a, p) && Inside(b, p);
    }
    // Only a found point proves anything. A thin overlap can slip between the samples, so finding
    // none says nothing against a reported overlap.
    if (common) {
      EXPECT_TRUE(overlap) << "case " << i;
    }
    (overlap ? overlapping : separate) += 1;
  }
  // A function that always reported an overlap would pass the check above, so both answers have to
  // turn up.
  EXPECT_GT(overlapping, 100);
  EXPECT_GT(separate, 100);
}

struct OverlapCase {
  const char* name;
  WorldShape a, b;
  bool overlap;
};

TEST(WorldShape, OverlapCasesNearTheBoundary) {
  const Quat turned = Quat::Euler(0, 45, 0);
  // The point (1.5, 1.5) is sqrt(0.5) = 0.707 from the box edge at (1, 1), so radii 0.72 and 0.71
  // reach it and 0.7 does not. The crossing capsules run 0.5 apart: 0.3 + 0.3 reaches, 0.2 + 0.2
  // does not. Exact contact, as with the boxes 2 apart, counts as overlap.
  const OverlapCase cases[] = {
      {"boxes face to face", WorldShape::Box({}, {}, {1, 1, 1}), WorldShape::Box({2, 0, 0}, {}, {1, 1, 1}), true},
      {"boxes a gap apart", WorldShape::Box({}, {}, {1, 1, 1}), WorldShape::Box({2.01f, 0, 0}, {}, {1, 1, 1}), false},
      // Corner of a turned box reaches x = 1.414.
      {"turned box corner in", WorldShape::Box({}, turned, {1, 1, 1}), WorldShape::Box({2.4f, 0, 0}, {}, {1, 1, 1}), true},
      {"turned box corner out", WorldShape::Box({}, turned, {1, 1, 1}), WorldShape::Box({2.45f, 0, 0}, {}, {1, 1, 1}), false},
      // Every face axis overlaps by more than 0.36; only an edge-cross axis separates them (by 0.33).
      {"edges apart", WorldShape::Box({}, Quat::Euler(53, 73, 16), {1, 1, 1}),
       WorldShape::Box({-0.1f, -3, -1.1f}, Quat::Euler(22, 60, 60), {1, 1, 1}), false},
      {"sphere at box corner", WorldShape::Box({}, {}, {1, 1, 1}), WorldShape::Sphere({1.5f, 1.5f, 0}, 0.72f), true},
      {"sphere off box corner", WorldShape::Box({}, {}, {1, 1, 1}), WorldShape::Sphere({1.5f, 1.5f, 0}, 0.7f), false},
      {"capsule past box edge", WorldShape::Box({}, {}, {1, 1, 1}),
       WorldShape::Capsule({1.5f, 1.5f, -3}, {1.5f, 1.5f, 3}, 0.7f), false},
      {"capsule touching box edge", WorldShape::Box({}, {}, {1, 1, 1}),
       WorldShape::Capsule({1.5f, 1.5f, -3}, {1.5f, 1.5f, 3}, 0.71f), true},
      {"capsule through box", WorldShape::Box({}, {}, {1, 1, 1}), WorldShape::Capsule({-5, 0, 0}, {5, 0, 0}, 0.1f), true},
      {"capsules crossing", WorldShape::Capsule({-1, 0, 0}, {1, 0, 0}, 0.3f),
       WorldShape::Capsule({0, 0.5f, -1}, {0, 0.5f, 1}, 0.3f), true},
      {"capsules apart", WorldShape::Capsule({-1, 0, 0}, {1, 0, 0}, 0.2f),
       WorldShape::Capsule({0, 0.5f, -1}, {0, 0.5f, 1}, 0.2f), false},
      {"sphere on capsule end", WorldShape::Capsule({0, 0, 0}, {0, 2, 0}, 0.5f), WorldShape::Sphere({0, 3, 0}, 0.5f), true},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(ShapesOverlap(c.a, c.b), c.overlap) << c.name;
    EXPECT_EQ(ShapesOverlap(c.b, c.a), c.overlap) << c.name;
  }
}

}  // namespace
}  // namespace plat
