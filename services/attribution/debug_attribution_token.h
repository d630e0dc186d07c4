#pragma once
// A debug label: each time it is enabled it shows the attribution SDK
// component's app token behind a fixed prefix. A display only, never logged.
#include <string_view>

#include "platform/scene/component.h"

namespace Qorv::Services {

class DebugAttributionToken final : public plat::Component {
 public:
  static constexpr std::string_view kPrefix = "Attribution app token: ";

 protected:
  void OnEnable() override;
};

}  // namespace Qorv::Services
