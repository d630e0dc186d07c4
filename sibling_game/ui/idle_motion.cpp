/*
 * Swings an object's scale or rotation around the pose it had when enabled: Run advances the time,
 * Pose writes the transform, and OnDisable restores the rest pose so the next enable does not
 * capture a moved one.
 */
#include "sibling_game/ui/idle_motion.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "platform/scene/transform.h"

namespace Qorv::Loftra {

void IdleMotion::OnEnable() {
  restScale_ = transform().localScale();
  restRotation_ = transform().localRotation();
  phase_ = 0;
  StartRoutine(Run());
}

void IdleMotion::OnDisable() { Pose(0); }

plat::Routine IdleMotion::Run() {
  for (;;) {
    // A period of 0 or less would never end a cycle: the object stays at rest.
    if (!(period > 0)) co_return;
    for (float t = 0; t < period;) {
      co_await plat::NextFrame{};
      t += time().deltaTime();
      // The wrap handles overshoot: at period 1.2, t = 1.26 gives phase 0.05.
      Pose(std::fmod(std::max(t, 0.0f) / period, 1.0f));
    }
    Pose(0);
    for (float t = 0; t < rest;) {
      co_await plat::EndOfFrame{};
      t += time().deltaTime();
    }
  }
}

void IdleMotion::Pose(float phase) {
  phase_ = phase;
  const float wave = std::sin(phase * 2 * std::numbers::pi_v<float>);
  if (kind == Kind::Pulse) {
    // The absolute value gives two swells a cycle, at phases 0.25 and 0.75.
    const float grow = 1 + amount * std::fabs(wave);
    transform().SetLocalScale(restScale_ * grow);
  } else {
    transform().SetLocalRotation(restRotation_ * plat::Quat::Euler(0, 0, amount * wave));
  }
}

}  // namespace Qorv::Loftra
