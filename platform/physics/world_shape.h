#pragma once
// A collider's shape placed in the world, and the exact geometric tests the
// physics queries run on it: ray entry and shape-against-shape overlap.
#include <cstdint>
#include <optional>

#include "platform/math/quaternion.h"
#include "platform/math/vector.h"
#include "platform/physics/bounds.h"

namespace plat {

enum class ColliderShape : uint8_t { Box, Sphere, Capsule };

struct WorldShape {
  ColliderShape kind = ColliderShape::Box;
  Vec3 center;               // box and sphere centre, capsule segment midpoint
  Vec3 axes[3] = {Vec3::Right(), Vec3::Up(), Vec3::Forward()};  // box: unit axes
  Vec3 half_extents;         // box
  Vec3 segment_a, segment_b;  // capsule: ends of the inner segment
  float radius = 0;          // sphere and capsule

  static WorldShape Box(Vec3 center, Quat rotation, Vec3 half_extents);
  static WorldShape Sphere(Vec3 center, float radius);
  static WorldShape Capsule(Vec3 a, Vec3 b, float radius);

  Bounds bounds() const;
};

struct ShapeHit {
  float distance = 0;
  Vec3 normal;
};

// Where a ray with a unit direction enters the shape, within max_distance.
// A ray that starts inside the shape does not hit it; one that starts on its
// surface hits at distance 0 when it points inwards.
std::optional<ShapeHit> RaycastShape(const WorldShape& shape, Vec3 origin, Vec3 direction, float max_distance);

// True when the shapes share at least one point (touching counts).
bool ShapesOverlap(const WorldShape& a, const WorldShape& b);

}  // namespace plat
