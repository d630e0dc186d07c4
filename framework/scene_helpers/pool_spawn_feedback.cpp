#include "framework/scene_helpers/pool_spawn_feedback.h"

#include "platform/pool/object_pool.h"
#include "platform/scene/game_object.h"
#include "platform/scene/transform.h"
#include "platform/world/world.h"

namespace Qorv::Loftra {

// The pool that handed the template out before; the scene's "Main" pool otherwise.
static plat::ObjectPool& PoolHolding(const plat::TemplateRef& t) {
  if (plat::ObjectPool* pool = plat::ObjectPool::FindByTemplate(t)) return *pool;
  return plat::ObjectPool::Get("Main");
}

// The local rotation the template gives its root, read from a copy built on
// an inactive object (so none of its components wakes) and dropped at once.
static plat::Quat TemplateRotation(const plat::Template& t) {
  plat::World& world = plat::World::Current();
  plat::GameObject* probe = world.CreateGameObject("TemplateProbe");
  probe->SetActive(false);
  t.Build(*probe);
  const plat::Quat rotation = probe->transform().localRotation();
  world.DestroyImmediate(probe);
  return rotation;
}

PoolSpawnFeedback::PoolSpawnFeedback(plat::Transform& owner, plat::TemplateRef t)
    : spawnTemplate(std::move(t)), owner_(&owner) {}

void PoolSpawnFeedback::Play(plat::Vec3, float) {
  const plat::Transform* owner = owner_.Get();
  if (!owner || !spawnTemplate) return;
  plat::GameObject* spawned = PoolHolding(spawnTemplate).Spawn(spawnTemplate);
  if (!spawned) return;
  spawned->transform().SetPosition(owner->position());
  // A reused instance may have been turned meanwhile: it gets the template's own rotation.
  if (!templateRotation_) templateRotation_ = TemplateRotation(*spawnTemplate);
  spawned->transform().SetLocalRotation(*templateRotation_);
}

}  // namespace Qorv::Loftra
