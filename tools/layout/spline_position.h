#pragma once
// Spaces the conveyor slots below its object along a spline, `distance`
// apart, and tells each slot its place on the spline as a share of the
// spline's length. Lays out again whenever the children change.
#include "platform/scene/component.h"
#include "platform/scene/object.h"

namespace plat {
class SplineComponent;
}

namespace Qorv::Tazzle {

class SplinePosition final : public plat::Component {
 public:
  float distance = 0;  // along the spline, between neighbouring slots
  plat::Ref<plat::SplineComponent> spline;

  // Slots past the end of an open spline get shares above 1.
  void Resort();

 protected:
  void OnTransformChildrenChanged() override { Resort(); }
};

}  // namespace Qorv::Tazzle
