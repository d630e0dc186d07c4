#pragma once
// A combo text's life on screen: it pops in, stays a moment, fades out and
// removes itself. Starts each time its object is enabled.
#include "platform/scene/component.h"

namespace Qorv::Tazzle {

class ComboText final : public plat::Component {
 public:
  static constexpr float kPopSeconds = 0.15f;
  static constexpr float kHoldSeconds = 0.7f;
  static constexpr float kFadeSeconds = 0.35f;
  static constexpr float Lifetime() { return kPopSeconds + kHoldSeconds + kFadeSeconds; }

 protected:
  void OnEnable() override;
};

}  // namespace Qorv::Tazzle
