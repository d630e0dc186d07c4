#pragma once
// On the home screen: a player still at level 1 goes straight into the
// level, under the global canvas's black cover.
#include <memory>

#include "platform/assets/variable.h"
#include "platform/scene/component.h"

namespace Qorv::Loftra {

class FirstScene final : public plat::Component {
 public:
  std::shared_ptr<plat::IntVariable> currentLevel;

 protected:
  void Start() override;
};

}  // namespace Qorv::Loftra
