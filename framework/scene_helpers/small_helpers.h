#pragma once
// Scene helpers without state: a forward-vector probe and an empty behaviour.
#include "platform/scene/component.h"

namespace Qorv::Loftra {

// Writes its object's forward vector to the log (bound in scene data).
class GetDirection final : public plat::Component {
 public:
  void GetDirectionTransform();
};

// A behaviour that does nothing; scene data still carries it.
class NewBehaviourScript final : public plat::Component {};

}  // namespace Qorv::Loftra
