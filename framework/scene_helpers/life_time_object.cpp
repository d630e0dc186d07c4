#include "framework/scene_helpers/life_time_object.h"

#include "platform/scene/game_object.h"
#include "platform/time/time.h"
#include "platform/world/world.h"

namespace Qorv::Loftra {
namespace {

// Summed 1/60 s steps fall a rounding short of whole seconds.
constexpr float kSlack = 1e-6f;

}  // namespace

void LifeTimeObject::Update() {
  currentDuration_ += plat::Time::deltaTime();
  if (duration > currentDuration_ + kSlack) return;
  if (destroy) plat::Destroy(&gameObject());
  else gameObject().SetActive(false);
}

}  // namespace Qorv::Loftra
