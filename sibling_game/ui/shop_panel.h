#pragma once
// The home screen's shop tab, a stub until the tray puzzle sells anything:
// it notes when it was last opened.
#include "platform/scene/component.h"
#include "platform/storage/date_time.h"

namespace Qorv::Loftra {

class ShopPanel final : public plat::Component {
 public:
  plat::DateTime time;

 protected:
  void OnEnable() override { time = plat::DateTime::Now(); }
};

}  // namespace Qorv::Loftra
