#include "framework/scene_helpers/pool_spawn_feedback.h"

#include "platform/pool/object_pool.h"
#include "platform/scene/game_object.h"
#include "platform/scene/transform.h"

namespace Qorv::Loftra {

// The pool that handed the template out before; the scene's "Main" pool otherwise.
static plat::ObjectPool& PoolHolding(const plat::TemplateRef& t) {
  if (plat::ObjectPool* pool = plat::ObjectPool::FindByTemplate(t)) return *pool;
  return plat::ObjectPool::Get("Main");
}

PoolSpawnFeedback::PoolSpawnFeedback(plat::Transform& owner, plat::TemplateRef t)
    : spawnTemplate(std::move(t)), owner_(&owner) {}

void PoolSpawnFeedback::Play(plat::Vec3, float) {
  const plat::Transform* owner = owner_.Get();
  if (!owner || !spawnTemplate) return;
  plat::GameObject* spawned = PoolHolding(spawnTemplate).Spawn(spawnTemplate);
  if (!spawned) return;
  spawned->transform().SetPosition(owner->position());
  // The first instance carries the rotation its template builds; later ones,
  // possibly reused and turned meanwhile, are given it back.
  if (!templateRotation_) templateRotation_ = spawned->transform().localRotation();
  else spawned->transform().SetLocalRotation(*templateRotation_);
}

}  // namespace Qorv::Loftra
