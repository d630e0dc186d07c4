/*
 * Turns trigger events into body velocities. A FanElement finds its fan and passes its own object
 * as the zone and the collider's object as the visitor; enter and stay take the same route, so the
 * velocity is set again while the body remains. The fan recognises the zone by comparing objects,
 * and the first match decides.
 */
#include "tools/prototypes/fan_script.h"

#include <algorithm>

#include "platform/physics/collider.h"
#include "platform/physics/rigidbody.h"
#include "platform/scene/game_object.h"
#include "platform/scene/transform.h"

namespace Qorv::Tazzle {
namespace {

bool Holds(const std::vector<plat::Ref<plat::GameObject>>& zones, const plat::GameObject& child) {
  return std::any_of(zones.begin(), zones.end(), [&](const auto& zone) { return zone.Get() == &child; });
}

}  // namespace

void FanScript::OnZoneEnterFromChild(plat::GameObject& child, plat::GameObject& other) {
  plat::Rigidbody* body = other.GetComponentInParent<plat::Rigidbody>();
  if (!body) return;
  const plat::GameObject* centre = center.Get();
  const plat::Vec3 at = other.transform().position();
  // An unset centre is null and matches no zone; the upper and side zones then do nothing, while
  // the lower ones still work.
  if (&child == centre) {
    body->SetVelocity({0, forceCenter, 0});
  } else if (&child == upper.Get()) {
    if (!centre) return;
    const plat::Vec3 c = centre->transform().position();
    // Height is left out, so the push is level: with the centre at x 0 and the body at x 3, d is
    // -1 and the velocity points to +x.
    const plat::Vec3 d = plat::Vec3{c.x - at.x, 0, c.z - at.z}.Normalized();
    body->SetVelocity(-d * forceBorder);
  } else if (Holds(downboders, child)) {
    body->SetVelocity({0, -forceCenter, 0});
  } else if (Holds(boders, child)) {
    if (!centre) return;
    // Keeps the height difference, so the pull can also lift or lower the body.
    body->SetVelocity((centre->transform().position() - at).Normalized() * forceBorder);
  }
}

namespace {

FanScript* FanOf(plat::GameObject& zone) { return zone.GetComponentInParent<FanScript>(); }

}  // namespace

void FanElement::OnTriggerEnter(plat::Collider& other) {
  if (FanScript* fan = FanOf(gameObject())) fan->OnZoneEnterFromChild(gameObject(), other.gameObject());
}

void FanElement::OnTriggerStay(plat::Collider& other) {
  if (FanScript* fan = FanOf(gameObject())) fan->OnZoneEnterFromChild(gameObject(), other.gameObject());
}

void FanElement::OnTriggerExit(plat::Collider& other) {
  if (FanScript* fan = FanOf(gameObject())) fan->OnZoneExitFromChild(gameObject(), other.gameObject());
}

}  // namespace Qorv::Tazzle
