#include "platform/physics/collider.h"

#include "platform/physics/physics_system.h"
#include "platform/physics/rigidbody.h"
#include "platform/scene/transform.h"
#include "platform/world/world.h"

namespace plat {

void Collider::SetTrigger(bool trigger) {
  if (is_trigger_ == trigger) return;
  is_trigger_ = trigger;
  ShapeChanged();
}

Rigidbody* Collider::attachedRigidbody() const {
  const uint64_t generation = Transform::HierarchyGeneration();
  if (attached_body_generation_ != generation) {
    attached_body_ = GetComponentInParent<Rigidbody>(true);
    attached_body_generation_ = generation;
  }
  return attached_body_.Get();
}

void Collider::OnEnable() { gameObject().world().System<PhysicsSystem>().Register(*this); }

void Collider::OnDisable() {
  if (auto* physics = gameObject().world().FindSystem<PhysicsSystem>()) physics->Unregister(*this);
}

void Collider::ShapeChanged() {
  shape_changed_ = true;
  if (!IsActiveAndEnabled()) return;
  if (auto* physics = gameObject().world().FindSystem<PhysicsSystem>()) physics->MarkStale();
}

}  // namespace plat
