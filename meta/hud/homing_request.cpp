#include "meta/hud/homing_request.h"

#include <utility>

#include "framework/fx/particle_homing.h"
#include "platform/fx/particle_system.h"
#include "platform/scene/game_object.h"
#include "platform/world/world.h"
#include "platform/tween/tweens.h"
#include "platform/ui/ui_particle.h"

namespace Qorv::Tazzle {

void HomingRequest::Begin(std::function<void()> completion) {
  completion_ = std::move(completion);
  // The reach event fires for every particle that arrives; the request
  // completes at the first.
  if (auto* homing = GetComponentInChildren<ParticleHoming>(true)) {
    arrival_ = homing->onReachTargetEvent.AddListener([this] { Complete(); });
  }
  const plat::Ref<HomingRequest> self(this);
  start_ = plat::Tweens::NewSequence();
  start_.AppendInterval(kStartDelay).AppendCallback([self] {
    HomingRequest* request = self.Get();
    if (!request) return;
    request->started_ = true;
    if (auto* particles = request->GetComponentInChildren<plat::UIParticle>(true)) particles->Play();
  });
  start_.SetTarget(*this);
}

void HomingRequest::Update() {
  if (!started_) return;
  for (plat::ParticleSystem* system : gameObject().GetComponentsInChildren<plat::ParticleSystem>(true))
    if (system->IsAlive()) return;
  // Every particle is gone: none arrived, or the rest finished their flight.
  Complete();
  plat::Destroy(&gameObject());
}

void HomingRequest::OnDestroy() {
  // Destroyed with its button or its scene: the board's step must not wait
  // for ever (it does nothing once its box is gone).
  Complete();
}

void HomingRequest::Complete() {
  if (std::exchange(completed_, true)) return;
  arrival_ = {};
  if (auto completion = std::exchange(completion_, nullptr)) completion();
}

}  // namespace Qorv::Tazzle
