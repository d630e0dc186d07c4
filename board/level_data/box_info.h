#pragma once
// One box of a level record and the layers that hold them.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/math/vector.h"

namespace Qorv::Tazzle {

// Cup places of each box type; the box templates of type 0, 1, 2 carry exactly
// this many places.
inline constexpr std::array<int32_t, 3> kCupPlacesByBoxType{4, 6, 10};

constexpr bool IsBoxType(int32_t typeBox) {
  return typeBox >= 0 && typeBox < static_cast<int32_t>(kCupPlacesByBoxType.size());
}
// Cup places of a box type; 0 for a type that does not exist.
constexpr int32_t CupPlaces(int32_t typeBox) {
  return IsBoxType(typeBox) ? kCupPlacesByBoxType[static_cast<size_t>(typeBox)] : 0;
}

// The body of each box type, the one statement of box sizes: the templates
// build these bodies and colliders, the check tests overlaps with them.
struct BoxFootprint {
  float width;  // along local x, before scale
  float depth;  // along local z
};
inline constexpr std::array<BoxFootprint, 3> kBoxFootprints{{{2.0f, 2.0f}, {3.0f, 2.0f}, {5.0f, 2.0f}}};
inline constexpr float kBoxHeight = 1.0f;
// Layer k of a template lies at y = k * kLayerHeight.
inline constexpr float kLayerHeight = 1.2f;

constexpr BoxFootprint Footprint(int32_t typeBox) {
  return IsBoxType(typeBox) ? kBoxFootprints[static_cast<size_t>(typeBox)] : BoxFootprint{0, 0};
}

// Where a box's cover rays start, in its local space: the four corners of its
// top face, each kCoverRayInset inside both edges, and the face's centre, just
// below the top so that the box above is met however close it lies.
inline constexpr float kCoverRayInset = 0.1f;
inline constexpr size_t kCoverRayCount = 5;
constexpr std::array<plat::Vec3, kCoverRayCount> CoverRayOrigins(int32_t typeBox) {
  const BoxFootprint body = Footprint(typeBox);
  const float x = body.width * 0.5f - kCoverRayInset;
  const float z = body.depth * 0.5f - kCoverRayInset;
  const float y = kBoxHeight - 0.01f;
  return {{{-x, y, -z}, {x, y, -z}, {x, y, z}, {-x, y, z}, {0, y, 0}}};
}

struct BoxInfo {
  int32_t typeBox = 0;
  int32_t colorBox = 0;
  plat::Vec3 pos;                          // local position under the board's box root
  plat::Vec3 scale = plat::Vec3::One();    // local scale
  plat::Vec3 rotation;                     // Euler degrees, each in [0, 360)
  bool isHideBox = false;
  // Empty: the box stands on the board. Otherwise the decimal text of the id
  // of the obstacle that holds it.
  std::string tunnelID;

  bool StandsOnBoard() const { return tunnelID.empty(); }
  bool operator==(const BoxInfo&) const = default;
};

struct BoxLayer {
  std::vector<BoxInfo> boxes;
  bool operator==(const BoxLayer&) const = default;
};

}  // namespace Qorv::Tazzle
