#pragma once
// Pins its rect to a point of the screen at an offset, keeping its size, once
// the canvas fits the screen (its first frame): the level HUD's top rows and
// its booster bar.
#include "platform/math/vector.h"
#include "platform/scene/component.h"

namespace Qorv::Loftra {

class ScreenAnchor final : public plat::Component {
 public:
  plat::Vec2 anchor{0.5f, 0.5f};  // 0 to 1 on each axis: {0.5, 1} is the top centre
  plat::Vec2 at;                  // from that point

 protected:
  void Start() override;
};

}  // namespace Qorv::Loftra
