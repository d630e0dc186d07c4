/*
 * Finds boxes that break the layering rules by comparing flat outlines seen from above.
 * FindBoxCoverFaults first turns each board box of a known type into an Outline with corners,
 * cover ray starts and bounds in board x and z. It then compares each box with the earlier ones of
 * its layer and, if none overlaps, with those of the higher layers. Overlap tells whether two
 * outlines share area, Contains whether a ray start lies within one, and both apply the kTouching
 * margin.
 */
#include "board/level_data/box_cover_check.h"

#include <algorithm>
#include <array>
#include <limits>

#include "platform/math/quaternion.h"

namespace Qorv::Tazzle {
namespace {

using plat::Vec2;
using plat::Vec3;

// Overlaps thinner than this (boxes that merely touch) do not count.
constexpr float kTouching = 0.01f;

struct Outline {
  BoxPlace place;
  std::array<Vec2, 4> corners;  // the body's footprint on the board, in order round it
  std::array<Vec2, kCoverRayCount> rays;
  Vec2 min, max;  // its bounds
};

// Scales, turns and then shifts a local point; the height is dropped, so the result's y is the
// board's z.
Vec2 OnBoard(const BoxInfo& box, const plat::Quat& rotation, Vec3 local) {
  const Vec3 world = box.pos + rotation * Vec3::Scale(box.scale, local);
  return {world.x, world.z};
}

Outline OutlineOf(const BoxInfo& box, BoxPlace place) {
  Outline outline{place, {}, {}, {}, {}};
  const plat::Quat rotation = plat::Quat::Euler(box.rotation);
  const BoxFootprint body = Footprint(box.typeBox);
  // Half sizes, as the body is centred on its origin: type 1 is 3 by 2, so x is 1.5 and z is 1
  // before scale and rotation.
  const float x = body.width * 0.5f, z = body.depth * 0.5f;
  const std::array<Vec3, 4> corners{{{-x, 0, -z}, {x, 0, -z}, {x, 0, z}, {-x, 0, z}}};
  // The bounds start inside out, so the first corner sets all four values.
  outline.min = {std::numeric_limits<float>::max(), std::numeric_limits<float>::max()};
  outline.max = {std::numeric_limits<float>::lowest(), std::numeric_limits<float>::lowest()};
  for (size_t i = 0; i < corners.size(); ++i) {
    const Vec2 corner = OnBoard(box, rotation, corners[i]);
    outline.corners[i] = corner;
    outline.min = {std::min(outline.min.x, corner.x), std::min(outline.min.y, corner.y)};
    outline.max = {std::max(outline.max.x, corner.x), std::max(outline.max.y, corner.y)};
  }
  const auto origins = CoverRayOrigins(box.typeBox);
  for (size_t i = 0; i < origins.size(); ++i) outline.rays[i] = OnBoard(box, rotation, origins[i]);
  return outline;
}

float Cross(Vec2 a, Vec2 b) { return a.x * b.y - a.y * b.x; }

// Unturned type 0 boxes side by side at x 0 and 2 span -1 to 1 and 1 to 3: 1 < 0.99 fails, so they
// do not overlap. With the second at x 1.9 it starts at 0.9 and passes.
bool BoundsOverlap(const Outline& a, const Outline& b) {
  return a.min.x < b.max.x - kTouching && b.min.x < a.max.x - kTouching && a.min.y < b.max.y - kTouching &&
         b.min.y < a.max.y - kTouching;
}

// Separating axes: the edge normals of both outlines (convex quadrilaterals).
bool Overlap(const Outline& a, const Outline& b) {
  // A cheap first test that can only rule pairs out: turned boxes may have overlapping bounds and
  // still lie apart.
  if (!BoundsOverlap(a, b)) return false;
  for (const Outline* shape : {&a, &b}) {
    for (size_t i = 0; i < 4; ++i) {
      const Vec2 edge = shape->corners[(i + 1) % 4] - shape->corners[i];
      const float length = edge.Length();
      if (length <= 0) continue;
      // The axis has length 1, so the projections are in board units and can be measured against
      // kTouching.
      const Vec2 axis{-edge.y / length, edge.x / length};
      float aMin = std::numeric_limits<float>::max(), aMax = std::numeric_limits<float>::lowest();
      float bMin = aMin, bMax = aMax;
      for (const Vec2& p : a.corners) {
        aMin = std::min(aMin, Vec2::Dot(p, axis));
        aMax = std::max(aMax, Vec2::Dot(p, axis));
      }
      for (const Vec2& p : b.corners) {
        bMin = std::min(bMin, Vec2::Dot(p, axis));
        bMax = std::max(bMax, Vec2::Dot(p, axis));
      }
      // One axis on which the outlines share no more than kTouching proves them apart.
      if (aMax - bMin <= kTouching || bMax - aMin <= kTouching) return false;
    }
  }
  return true;
}

// Inside by more than kTouching: a ray grazing an edge may miss.
bool Contains(const Outline& shape, Vec2 point) {
  for (size_t i = 0; i < 4; ++i) {
    const Vec2 edge = shape.corners[(i + 1) % 4] - shape.corners[i];
    const float length = edge.Length();
    // An outline with a collapsed edge has no inside.
    if (length <= 0) return false;
    // Corners run anticlockwise or clockwise alike: compare with the centre's side.
    const Vec2 centre = (shape.corners[0] + shape.corners[2]) * 0.5f;
    // Divided by the edge length, side is the point's signed distance from the edge; inner is used
    // only for its sign.
    const float side = Cross(edge, point - shape.corners[i]) / length;
    const float inner = Cross(edge, centre - shape.corners[i]);
    if (inner > 0 ? side <= kTouching : side >= -kTouching) return false;
  }
  return true;
}

bool RaysMeetAny(const Outline& box, const std::vector<const Outline*>& above) {
  for (const Outline* other : above) {
    for (const Vec2& ray : box.rays) {
      if (Contains(*other, ray)) return true;
    }
  }
  return false;
}

}  // namespace

std::vector<BoxCoverFault> FindBoxCoverFaults(const std::vector<BoxLayer>& layers) {
  std::vector<std::vector<Outline>> outlines(layers.size());
  for (size_t l = 0; l < layers.size(); ++l) {
    for (size_t b = 0; b < layers[l].boxes.size(); ++b) {
      const BoxInfo& box = layers[l].boxes[b];
      if (box.StandsOnBoard() && IsBoxType(box.typeBox)) outlines[l].push_back(OutlineOf(box, {l, b}));
    }
  }
  std::vector<BoxCoverFault> faults;
  for (size_t l = 0; l < outlines.size(); ++l) {
    for (size_t i = 0; i < outlines[l].size(); ++i) {
      const Outline& box = outlines[l][i];
      const Outline* twin = nullptr;
      // Only earlier boxes are searched, so an overlapping pair is reported once, at the later
      // box.
      for (size_t j = 0; j < i && !twin; ++j) {
        if (Overlap(box, outlines[l][j])) twin = &outlines[l][j];
      }
      if (twin) {
        faults.push_back({BoxCoverFault::Kind::OverlapsInItsLayer, box.place, twin->place});
        continue;
      }
      // These pointers into outlines stay valid because nothing is added to it after the first
      // pass.
      std::vector<const Outline*> above;
      for (size_t k = l + 1; k < outlines.size(); ++k) {
        for (const Outline& other : outlines[k]) {
          if (Overlap(box, other)) above.push_back(&other);
        }
      }
      // A single ray within any box above is enough. Example: a type 2 box at x 0 has rays at x
      // -2.4, 0 and 2.4; a type 0 box above it at x 1.2 spans 0.2 to 2.2, overlaps it and meets no
      // ray, so this is a fault.
      if (!above.empty() && !RaysMeetAny(box, above)) {
        faults.push_back({BoxCoverFault::Kind::CoverUnseen, box.place, above.front()->place});
      }
    }
  }
  return faults;
}

}  // namespace Qorv::Tazzle
