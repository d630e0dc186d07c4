#pragma once
// The level's pulsing tutorial hand: before its first frame it grows from
// nothing over 0.5 s, then pulses between 0.8 and 1 of its size, 0.5 s each
// way, for as long as it lives.
#include "platform/scene/component.h"

class TutorialHand final : public plat::Component {
 public:
  static constexpr float kStepSeconds = 0.5f;
  static constexpr float kPulseScale = 0.8f;

 protected:
  void Start() override;

 private:
  void Pulse();
};
