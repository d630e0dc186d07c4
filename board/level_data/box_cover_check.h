#pragma once
// The layering rules of a level's board boxes, seen from above: boxes of one
// layer do not overlap, and a box that lies partly under a box of a higher
// layer is found covered by its own cover rays (so it cannot be tapped while
// anything lies on it).
#include <cstddef>
#include <vector>

#include "board/level_data/box_info.h"

namespace Qorv::Tazzle {

// A level holds at most this many boxes (the shipped ones hold up to 20).
inline constexpr size_t kMaxBoxesPerLevel = 1000;

struct BoxPlace {
  size_t layer = 0;
  size_t index = 0;  // in its layer's boxes
  bool operator==(const BoxPlace&) const = default;
};

struct BoxCoverFault {
  enum class Kind {
    OverlapsInItsLayer,  // `box` overlaps `other`, an earlier box of its layer
    CoverUnseen,         // `box` lies under `other`, yet no cover ray of `box` meets a box above
  };
  Kind kind;
  BoxPlace box;
  BoxPlace other;
  bool operator==(const BoxCoverFault&) const = default;
};

// One fault at most per box, in layer and box order. Boxes held by obstacles
// and boxes of an unknown type are left out.
std::vector<BoxCoverFault> FindBoxCoverFaults(const std::vector<BoxLayer>& layers);

}  // namespace Qorv::Tazzle
