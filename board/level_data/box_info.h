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
