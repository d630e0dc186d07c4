#pragma once
// Deactivates (or destroys) its object `duration` seconds after each enable.
#include "platform/scene/component.h"

namespace Qorv::Loftra {

class LifeTimeObject final : public plat::Component {
 public:
  bool destroy = false;
  float duration = 1;

  float CurrentDuration() const { return currentDuration_; }

 protected:
  void OnEnable() override { currentDuration_ = 0; }
  void Update() override;

 private:
  float currentDuration_ = 0;
};

}  // namespace Qorv::Loftra
