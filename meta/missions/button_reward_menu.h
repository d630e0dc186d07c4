#pragma once
// The home screen's reward-menu button: usable from level 3 on; it opens
// the weekly mission board.
#include <cstdint>

#include "platform/scene/component.h"

namespace plat {
class Button;
}

namespace Qorv::Tazzle {

class ButtonRewardMenu final : public plat::Component {
 public:
  static constexpr int32_t kAboveLevel = 2;

  plat::Ref<plat::Button> rwBtn;

  // Opens the mission board of the global canvas.
  static void OpenMissions();

 protected:
  void OnEnable() override;
};

}  // namespace Qorv::Tazzle
