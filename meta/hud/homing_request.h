#pragma once
// One homing effect in flight, on the clone of the HUD's attractor: it
// starts the clone's screen-space particles after a short delay and runs the
// request's completion exactly once, at the first particle that reaches the
// target, or, when every particle is gone without one arriving, at that
// moment. The clone is destroyed once its particles are gone.
#include <functional>

#include "platform/events/signal.h"
#include "platform/scene/component.h"
#include "platform/tween/tween.h"

namespace Qorv::Tazzle {

class HomingRequest final : public plat::Component {
 public:
  static constexpr float kStartDelay = 0.1f;

  // Binds the completion to the clone's ParticleHoming and schedules the
  // particles' start.
  void Begin(std::function<void()> completion);
  bool Completed() const { return completed_; }

 protected:
  void Update() override;
  void OnDestroy() override;

 private:
  void Complete();

  std::function<void()> completion_;
  plat::Subscription arrival_;
  plat::Sequence start_;
  bool started_ = false;  // the particles were told to play
  bool completed_ = false;
};

}  // namespace Qorv::Tazzle
