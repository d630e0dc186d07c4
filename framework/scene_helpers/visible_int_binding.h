#pragma once
// Shows its objects' panels while a shared number is above 0 and closes them
// otherwise; it follows the number only while enabled.
#include <memory>
#include <vector>

#include "platform/assets/variable.h"
#include "platform/scene/component.h"

namespace Qorv::Loftra {

class VisibleIntBinding final : public plat::Component {
 public:
  std::shared_ptr<plat::IntVariable> visibleMark;
  std::vector<plat::Ref<plat::GameObject>> objs;  // each carries a panel element

  void CheckVisible();

 protected:
  void OnEnable() override;
  void OnDisable() override { subscription_ = {}; }

 private:
  plat::Subscription subscription_;
};

}  // namespace Qorv::Loftra
