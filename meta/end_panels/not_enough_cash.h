#pragma once
// A small notice that pops up, rises and shrinks away: coins are short, or
// cups are still moving.
#include "platform/scene/component.h"

namespace Qorv::Tazzle {

class NotEnoughCash final : public plat::Component {
 public:
  static constexpr float kPopSeconds = 0.2f;
  static constexpr float kRiseSeconds = 1.0f;
  static constexpr float kRise = 50;

  plat::Ref<plat::GameObject> textGO;

  // Restarts the pop from zero: scale to 1 (out-back) while rising 50, then
  // shrink (in-back) and hide.
  void TriggerPop();
  // Whether the notice is up (it pops at most once at a time).
  bool Showing() const;

 protected:
  void OnEnable() override;
};

}  // namespace Qorv::Tazzle
