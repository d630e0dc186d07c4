#pragma once
// A belt of arrows scrolling left across the view; an arrow leaving on the
// left comes back one arrow width beyond the rightmost one.
#include <vector>

#include "platform/scene/component.h"
#include "platform/scene/object.h"

namespace plat {
class Transform;
}

namespace Runtime::Gameplay {

class ConveyorBeltArrowVisual final : public plat::Component {
 public:
  float arrowWidth = 1;
  float scrollingSpeed = 1;
  std::vector<plat::Ref<plat::Transform>> arrowTransforms;  // the children when left empty
  float scrollLimitWidth = 0;  // the view's width, set at start
  bool stopScrolling = false;

  void SetScrollingStatus(bool stopScrollingNow) { stopScrolling = stopScrollingNow; }
  // One scroll step of `dt` seconds.
  void Scroll(float dt);

 protected:
  void Start() override;
  void Update() override;
};

}  // namespace Runtime::Gameplay
