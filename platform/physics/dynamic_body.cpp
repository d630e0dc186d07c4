/*
 * Puts the component into the dynamics system while it is enabled and shares its object with a
 * Rigidbody, and takes it out on disable.
 */
#include "platform/physics/dynamic_body.h"

#include "platform/log/log.h"
#include "platform/physics/dynamics_system.h"
#include "platform/physics/rigidbody.h"
#include "platform/scene/game_object.h"
#include "platform/world/world.h"

namespace plat {

void DynamicBody::SetMass(float mass) {
  // The negated test also turns away NaN, which a plain mass <= 0 would let through.
  if (!(mass > 0)) return;
  mass_ = mass;
  Changed();
}

Rigidbody* DynamicBody::body() const { return GetComponent<Rigidbody>(); }

void DynamicBody::OnEnable() {
  if (!body()) {
    Log::Warning(gameObject().name() + ": DynamicBody needs a Rigidbody on its object; it is not simulated");
    return;
  }
  gameObject().world().System<DynamicsSystem>().Register(*this);
}

void DynamicBody::OnDisable() {
  if (auto* dynamics = gameObject().world().FindSystem<DynamicsSystem>()) dynamics->Unregister(*this);
}

}  // namespace plat
