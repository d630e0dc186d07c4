#pragma once
// Lays the children of its object on a grid in the horizontal plane: each
// row centred on local x = 0 with its own count (a short last row too), the
// first row at the most positive z, the block centred on z = 0.
#include <cstdint>

#include "platform/scene/component.h"

class GridLayout3D final : public plat::Component {
 public:
  bool autoColumns = true;  // columns = ceil(sqrt(children))
  int32_t columns = 5;
  float spacingX = 2;
  float spacingZ = 2;
  bool updateRealTime = false;  // lay out again whenever the children change

  void Resort();

 protected:
  void OnTransformChildrenChanged() override {
    if (updateRealTime) Resort();
  }
};
