#pragma once
// Destroys a named child (or a "/" path of names) at once, when there is one.
#include <string>

#include "platform/scene/component.h"

namespace Qorv::Loftra {

class DestroyChildByName final : public plat::Component {
 public:
  std::string nameChild;

  void DestroyNow();
};

}  // namespace Qorv::Loftra
