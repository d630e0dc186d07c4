#pragma once
// The level-complete banner: reports the level's completion each time it is
// shown.
#include "platform/scene/component.h"

namespace Qorv::Tazzle {

class LevelComplete final : public plat::Component {
 protected:
  void OnEnable() override;
};

}  // namespace Qorv::Tazzle
