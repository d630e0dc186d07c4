#pragma once
// An axis-aligned box in world space: a centre and half its size.
#include <optional>

#include "platform/math/vector.h"
#include "platform/physics/ray.h"

namespace plat {

struct Bounds {
  Vec3 center;
  Vec3 extents;

  Bounds() = default;
  // From a centre and a full size.
  Bounds(Vec3 center_, Vec3 size) : center(center_), extents(size * 0.5f) {}
  static Bounds FromMinMax(Vec3 min, Vec3 max) { return Bounds((min + max) * 0.5f, max - min); }

  Vec3 size() const { return extents * 2.0f; }
  Vec3 min() const { return center - extents; }
  Vec3 max() const { return center + extents; }

  bool Contains(Vec3 p) const;
  bool Intersects(const Bounds& o) const;
  void Encapsulate(Vec3 p);
  void Encapsulate(const Bounds& o);
  // Grown by `amount` in total along every axis.
  void Expand(float amount) { extents += Vec3::One() * (amount * 0.5f); }
  Vec3 ClosestPoint(Vec3 p) const { return Vec3::Min(Vec3::Max(p, min()), max()); }
  // Distance along the ray to where it enters the box; 0 when it starts inside.
  std::optional<float> IntersectRay(const Ray& ray) const;

  bool operator==(const Bounds&) const = default;
};

}  // namespace plat
