#pragma once
// Fades its canvas group out while a shared flag is set.
#include <memory>

#include "platform/assets/variable.h"
#include "platform/scene/component.h"

namespace Qorv::Loftra {

class DisableUI final : public plat::Component {
 public:
  std::shared_ptr<plat::BoolVariable> disableUI;

  // Alpha 0 while the flag is true, 1 while it is false.
  void Action();

 protected:
  void OnEnable() override;
  void OnDisable() override { subscription_ = {}; }

 private:
  plat::Subscription subscription_;
};

}  // namespace Qorv::Loftra
