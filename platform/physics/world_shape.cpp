/*
 * Builds world-space boxes, spheres and capsules and answers two questions about them: where a ray
 * enters, and whether two shapes touch. RaycastShape and ShapesOverlap switch on the shape kind
 * and hand over to the helpers above them. Box tests first move points into the box's own frame,
 * while capsules are treated as a segment with a radius, so their overlaps become segment
 * distances compared with a squared reach. Ray helpers rely on a unit direction, which makes the
 * ray parameter equal to the distance. The code keeps no state between calls.
 */
#include "platform/physics/world_shape.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace plat {
namespace {

constexpr float kInfinity = std::numeric_limits<float>::infinity();

// Projects p onto the line through a and b, then clamps the fraction to 0..1 so the result stays
// between the ends.
Vec3 ClosestPointOnSegment(Vec3 p, Vec3 a, Vec3 b) {
  const Vec3 ab = b - a;
  const float len2 = ab.SqrLength();
  // A segment of zero length is a point; returning early avoids dividing by zero.
  if (len2 <= 0) return a;
  return a + ab * std::clamp(Vec3::Dot(p - a, ab) / len2, 0.0f, 1.0f);
}

// Squared distance between segments p1q1 and p2q2.
float SegmentSegmentDistanceSq(Vec3 p1, Vec3 q1, Vec3 p2, Vec3 q2) {
  // Minimises the distance over s along the first segment and t along the second. Segments shorter
  // than the tolerance are handled as points, because a and e are divisors below.
  const Vec3 d1 = q1 - p1, d2 = q2 - p2, r = p1 - p2;
  const float a = d1.SqrLength(), e = d2.SqrLength(), f = Vec3::Dot(d2, r);
  float s = 0, t = 0;
  if (a <= kEpsilon && e <= kEpsilon) return r.SqrLength();
  if (a <= kEpsilon) {
    t = std::clamp(f / e, 0.0f, 1.0f);
  } else {
    const float c = Vec3::Dot(d1, r);
    if (e <= kEpsilon) {
      s = std::clamp(-c / a, 0.0f, 1.0f);
    } else {
      const float b = Vec3::Dot(d1, d2);
      const float denom = a * e - b * b;
      // Parallel segments have no single closest pair, so s starts at 0 and t is derived from it.
      s = denom > 0 ? std::clamp((b * f - c * e) / denom, 0.0f, 1.0f) : 0.0f;
      t = (b * s + f) / e;
      // Clamping t moves the closest point, so s must be solved again for that end. With
      // (0,0,0)-(4,0,0) and (1,1,0)-(1,3,0), t comes out at -0.5, becomes 0, and s = 4/16 = 0.25,
      // giving a squared distance of 1.
      if (t < 0) {
        t = 0;
        s = std::clamp(-c / a, 0.0f, 1.0f);
      } else if (t > 1) {
        t = 1;
        s = std::clamp((b - c) / a, 0.0f, 1.0f);
      }
    }
  }
  return ((p1 + d1 * s) - (p2 + d2 * t)).SqrLength();
}

// Dotting with the unit axes undoes the rotation without changing lengths, so local distances can
// be compared with world radii.
Vec3 ToBoxLocal(const WorldShape& box, Vec3 p) {
  const Vec3 d = p - box.center;
  return {Vec3::Dot(d, box.axes[0]), Vec3::Dot(d, box.axes[1]), Vec3::Dot(d, box.axes[2])};
}

// Sums the squared overshoot past the faces, and gives 0 inside. Half extents of 1 and a local
// point (2, 0, 3) give 1 + 4 = 5.
float PointBoxDistanceSq(const WorldShape& box, Vec3 p) {
  const Vec3 local = ToBoxLocal(box, p);
  float d2 = 0;
  for (int i = 0; i < 3; ++i) {
    const float excess = std::fabs(local[i]) - box.half_extents[i];
    if (excess > 0) d2 += excess * excess;
  }
  return d2;
}

// Whether the segment from local point p to local point q crosses the box.
bool SegmentCrossesBox(const WorldShape& box, Vec3 p, Vec3 q) {
  const Vec3 d = q - p;
  // The part of the segment still inside all slabs checked so far, as fractions of its length; the
  // box is missed once it becomes empty.
  float t0 = 0, t1 = 1;
  for (int i = 0; i < 3; ++i) {
    const float h = box.half_extents[i];
    // A segment parallel to this slab cannot be divided by d[i]; it is either within the slab for
    // its whole length or outside it.
    if (d[i] == 0) {
      if (std::fabs(p[i]) > h) return false;
      continue;
    }
    float a = (-h - p[i]) / d[i], b = (h - p[i]) / d[i];
    if (a > b) std::swap(a, b);
    t0 = std::max(t0, a);
    t1 = std::min(t1, b);
    if (t0 > t1) return false;
  }
  return true;
}

float SegmentBoxDistanceSq(const WorldShape& box, Vec3 a, Vec3 b) {
  const Vec3 la = ToBoxLocal(box, a), lb = ToBoxLocal(box, b);
  // This must come first: a segment piercing two faces can have both ends and every edge at a
  // positive distance.
  if (SegmentCrossesBox(box, la, lb)) return 0;
  // Outside the box the nearest pair lies at an end of the segment or on an edge.
  float best = std::min(PointBoxDistanceSq(box, a), PointBoxDistanceSq(box, b));
  const Vec3 h = box.half_extents;
  // Visits the twelve edges, four along each axis; the two bits of corner choose the signs on the
  // other two axes.
  for (int axis = 0; axis < 3; ++axis) {
    const int u = (axis + 1) % 3, v = (axis + 2) % 3;
    for (int corner = 0; corner < 4; ++corner) {
      Vec3 e0, e1;
      e0[axis] = -h[axis];
      e1[axis] = h[axis];
      e0[u] = e1[u] = (corner & 1) ? h[u] : -h[u];
      e0[v] = e1[v] = (corner & 2) ? h[v] : -h[v];
      best = std::min(best, SegmentSegmentDistanceSq(la, lb, e0, e1));
    }
  }
  return best;
}

// Separating axis test: the boxes are apart if their projections leave a gap on one of 15 axes,
// namely three face normals of each box and nine edge cross products. Everything is expressed in
// a's frame, with r holding b's axes.
bool BoxesOverlap(const WorldShape& a, const WorldShape& b) {
  float r[3][3], abs_r[3][3];
  for (int i = 0; i < 3; ++i)
    for (int j = 0; j < 3; ++j) {
      r[i][j] = Vec3::Dot(a.axes[i], b.axes[j]);
      abs_r[i][j] = std::fabs(r[i][j]) + 1e-6f;  // keeps near-parallel edge axes from false separations
    }
  const Vec3 d = b.center - a.center;
  const float t[3] = {Vec3::Dot(d, a.axes[0]), Vec3::Dot(d, a.axes[1]), Vec3::Dot(d, a.axes[2])};
  const Vec3 ea = a.half_extents, eb = b.half_extents;
  for (int i = 0; i < 3; ++i) {
    const float rb = eb.x * abs_r[i][0] + eb.y * abs_r[i][1] + eb.z * abs_r[i][2];
    // The strict comparison lets touching boxes overlap: aligned boxes with half extents of 0.5
    // and centres 1 apart have no gap.
    if (std::fabs(t[i]) > ea[i] + rb) return false;
  }
  for (int j = 0; j < 3; ++j) {
    const float ra = ea.x * abs_r[0][j] + ea.y * abs_r[1][j] + ea.z * abs_r[2][j];
    if (std::fabs(t[0] * r[0][j] + t[1] * r[1][j] + t[2] * r[2][j]) > ra + eb[j]) return false;
  }
  // Cross products of an edge of a and an edge of b catch boxes that pass edge to edge, which the
  // face normals alone would report as overlapping.
  for (int i = 0; i < 3; ++i) {
    const int i1 = (i + 1) % 3, i2 = (i + 2) % 3;
    for (int j = 0; j < 3; ++j) {
      const int j1 = (j + 1) % 3, j2 = (j + 2) % 3;
      const float ra = ea[i1] * abs_r[i2][j] + ea[i2] * abs_r[i1][j];
      const float rb = eb[j1] * abs_r[i][j2] + eb[j2] * abs_r[i][j1];
      if (std::fabs(t[i2] * r[i1][j] - t[i1] * r[i2][j]) > ra + rb) return false;
    }
  }
  return true;
}

// Entry of a ray into a sphere: the smaller root when it is ahead of the origin.
// A smaller root behind the origin means the ray starts inside (or leaves from the surface).
std::optional<float> SphereEntry(Vec3 center, float radius, Vec3 origin, Vec3 direction) {
  // Solves the quadratic with a leading coefficient of 1, which needs a unit direction. From
  // (-3,0,0) along +x towards a unit sphere at the origin, b = -3, c = 8 and disc = 1, so the
  // entry is at 3 - 1 = 2.
  const Vec3 m = origin - center;
  const float b = Vec3::Dot(m, direction);
  const float c = m.SqrLength() - radius * radius;
  const float disc = b * b - c;
  if (disc < 0) return std::nullopt;
  const float t = -b - std::sqrt(disc);
  if (t < 0) return std::nullopt;
  return t;
}

std::optional<ShapeHit> RaycastBox(const WorldShape& box, Vec3 origin, Vec3 direction, float max_distance) {
  const Vec3 o = ToBoxLocal(box, origin);
  const Vec3 d = {Vec3::Dot(direction, box.axes[0]), Vec3::Dot(direction, box.axes[1]),
                  Vec3::Dot(direction, box.axes[2])};
  // The ray enters the box at the latest slab entry and leaves at the earliest slab exit;
  // near_axis remembers which slab set the entry, for the normal.
  float t_near = -kInfinity, t_far = kInfinity;
  int near_axis = -1;
  for (int i = 0; i < 3; ++i) {
    const float h = box.half_extents[i];
    if (d[i] == 0) {
      if (std::fabs(o[i]) > h) return std::nullopt;
      continue;
    }
    const float inv = 1.0f / d[i];
    float a = (-h - o[i]) * inv, b = (h - o[i]) * inv;
    if (a > b) std::swap(a, b);
    // On a tie, as at an exact edge or corner, the lower axis keeps the normal.
    if (a > t_near) {
      t_near = a;
      near_axis = i;
    }
    t_far = std::min(t_far, b);
    if (t_near > t_far) return std::nullopt;
  }
  // near_axis stays -1 for a zero direction, and a negative t_near means the ray starts inside or
  // the box lies behind it.
  if (near_axis < 0 || t_near < 0 || t_near > max_distance) return std::nullopt;
  // The entered face looks against the ray, so the normal takes the opposite sign to the direction
  // on that axis.
  const Vec3 normal = d[near_axis] > 0 ? -box.axes[near_axis] : box.axes[near_axis];
  return ShapeHit{t_near, normal};
}

std::optional<ShapeHit> RaycastSphere(const WorldShape& sphere, Vec3 origin, Vec3 direction, float max_distance) {
  const auto t = SphereEntry(sphere.center, sphere.radius, origin, direction);
  if (!t || *t > max_distance) return std::nullopt;
  return ShapeHit{*t, (origin + direction * *t - sphere.center).Normalized()};
}

std::optional<ShapeHit> RaycastCapsule(const WorldShape& capsule, Vec3 origin, Vec3 direction, float max_distance) {
  const Vec3 a = capsule.segment_a, b = capsule.segment_b;
  const float r = capsule.radius;
  // An inside start is rejected here because an end sphere could still lie ahead: on a segment 10
  // long with radius 1, a ray from the middle towards b would falsely enter that sphere at 4.
  if ((origin - ClosestPointOnSegment(origin, a, b)).SqrLength() < r * r) return std::nullopt;

  float best = kInfinity;
  if (auto t = SphereEntry(a, r, origin, direction)) best = std::min(best, *t);
  if (auto t = SphereEntry(b, r, origin, direction)) best = std::min(best, *t);
  const Vec3 axis = b - a;
  const float length = axis.Length();
  if (length > kEpsilon) {
    const Vec3 u = axis / length;
    const Vec3 m = origin - a;
    // Removing the part along the axis turns the side of the capsule into a circle test in the
    // perpendicular plane.
    const Vec3 m_perp = m - u * Vec3::Dot(m, u);
    const Vec3 d_perp = direction - u * Vec3::Dot(direction, u);
    const float qa = d_perp.SqrLength();
    // A ray running along the axis cannot enter through the side, and qa would be a near-zero
    // divisor; the end spheres cover this case.
    if (qa > 1e-12f) {
      const float qb = Vec3::Dot(m_perp, d_perp);
      const float qc = m_perp.SqrLength() - r * r;
      const float disc = qb * qb - qa * qc;
      if (disc >= 0) {
        const float t = (-qb - std::sqrt(disc)) / qa;
        const float s = Vec3::Dot(m + direction * t, u);
        // The circle test describes an endless cylinder, so entries beyond either end of the
        // segment are dropped and left to the end spheres.
        if (t >= 0 && s >= 0 && s <= length) best = std::min(best, t);
      }
    }
  }
  if (!(best <= max_distance)) return std::nullopt;
  const Vec3 point = origin + direction * best;
  // Measuring from the nearest point of the segment gives the right normal on both the side and
  // the round ends.
  return ShapeHit{best, (point - ClosestPointOnSegment(point, a, b)).Normalized()};
}

}  // namespace

WorldShape WorldShape::Box(Vec3 center, Quat rotation, Vec3 half_extents) {
  WorldShape s;
  s.kind = ColliderShape::Box;
  s.center = center;
  s.axes[0] = rotation * Vec3::Right();
  s.axes[1] = rotation * Vec3::Up();
  s.axes[2] = rotation * Vec3::Forward();
  // A mirrored scale may bring negative sizes; the tests above need extents of zero or more.
  s.half_extents = {std::fabs(half_extents.x), std::fabs(half_extents.y), std::fabs(half_extents.z)};
  return s;
}

WorldShape WorldShape::Sphere(Vec3 center, float radius) {
  WorldShape s;
  s.kind = ColliderShape::Sphere;
  s.center = center;
  s.radius = std::fabs(radius);
  return s;
}

WorldShape WorldShape::Capsule(Vec3 a, Vec3 b, float radius) {
  WorldShape s;
  s.kind = ColliderShape::Capsule;
  s.center = (a + b) * 0.5f;
  s.segment_a = a;
  s.segment_b = b;
  s.radius = std::fabs(radius);
  return s;
}

Bounds WorldShape::bounds() const {
  switch (kind) {
    case ColliderShape::Box: {
      // Each world axis adds up the reach of all three box axes: a cube with half extents of 1
      // turned 45 degrees about up reaches about 1.414 along x and z. Bounds takes the full size,
      // hence the doubling.
      Vec3 e;
      for (int i = 0; i < 3; ++i)
        e[i] = std::fabs(axes[0][i]) * half_extents.x + std::fabs(axes[1][i]) * half_extents.y +
               std::fabs(axes[2][i]) * half_extents.z;
      return Bounds(center, e * 2.0f);
    }
    case ColliderShape::Sphere:
      return Bounds(center, Vec3::One() * (2 * radius));
    case ColliderShape::Capsule: {
      const Vec3 r = Vec3::One() * radius;
      return Bounds::FromMinMax(Vec3::Min(segment_a, segment_b) - r, Vec3::Max(segment_a, segment_b) + r);
    }
  }
  return {};
}

std::optional<ShapeHit> RaycastShape(const WorldShape& shape, Vec3 origin, Vec3 direction, float max_distance) {
  switch (shape.kind) {
    case ColliderShape::Box: return RaycastBox(shape, origin, direction, max_distance);
    case ColliderShape::Sphere: return RaycastSphere(shape, origin, direction, max_distance);
    case ColliderShape::Capsule: return RaycastCapsule(shape, origin, direction, max_distance);
  }
  return std::nullopt;
}

bool ShapesOverlap(const WorldShape& a, const WorldShape& b) {
  // Order the pair so each combination is handled once: box < sphere < capsule.
  if (static_cast<int>(a.kind) > static_cast<int>(b.kind)) return ShapesOverlap(b, a);
  const float reach = a.radius + b.radius;
  switch (a.kind) {
    case ColliderShape::Box:
      switch (b.kind) {
        case ColliderShape::Box: return BoxesOverlap(a, b);
        case ColliderShape::Sphere: return PointBoxDistanceSq(a, b.center) <= b.radius * b.radius;
        case ColliderShape::Capsule:
          return SegmentBoxDistanceSq(a, b.segment_a, b.segment_b) <= b.radius * b.radius;
      }
      break;
    case ColliderShape::Sphere:
      if (b.kind == ColliderShape::Sphere) return (a.center - b.center).SqrLength() <= reach * reach;
      // The ordering above leaves a capsule as the other shape here.
      return (a.center - ClosestPointOnSegment(a.center, b.segment_a, b.segment_b)).SqrLength() <= reach * reach;
    case ColliderShape::Capsule:
      return SegmentSegmentDistanceSq(a.segment_a, a.segment_b, b.segment_a, b.segment_b) <= reach * reach;
  }
  return false;
}

}  // namespace plat
