/*
 * Recycles GameObjects per template, in pools that one process-wide map finds by name. Spawn gets
 * an inactive object from Take, either an idle one or a new instance, then records, activates and
 * notifies it. Despawn notifies first, then deactivates the object, parks it under the pool and
 * files it for the next Take. Objects are held by references that read as null after destruction,
 * so lookups and counts check them.
 */
#include "platform/pool/object_pool.h"

#include <algorithm>

#include "platform/log/log.h"
#include "platform/world/world.h"

namespace plat {
namespace {
std::map<std::string, Ref<ObjectPool>, std::less<>>& Pools() {
  static std::map<std::string, Ref<ObjectPool>, std::less<>> pools;
  return pools;
}
}  // namespace

ObjectPool* ObjectPool::Find(std::string_view name) {
  auto it = Pools().find(name);
  return it == Pools().end() ? nullptr : it->second.Get();
}

ObjectPool& ObjectPool::Get(std::string_view name) {
  // A name whose pool was destroyed also falls through, and the new pool replaces the dead entry.
  if (ObjectPool* p = Find(name)) return *p;
  GameObject* holder = World::Current().CreateGameObject("Pool " + std::string(name));
  ObjectPool* pool = holder->AddComponent<ObjectPool>();
  pool->pool_name_ = std::string(name);
  Pools()[std::string(name)] = Ref<ObjectPool>(pool);
  return *pool;
}

ObjectPool* ObjectPool::FindByTemplate(const TemplateRef& t) {
  for (auto& [name, ref] : Pools())
    if (ObjectPool* p = ref.Get())
      if (std::find(p->templates_.begin(), p->templates_.end(), t) != p->templates_.end()) return p;
  return nullptr;
}

void ObjectPool::OnDestroy() {
  auto it = Pools().find(pool_name_);
  // The name may already belong to a newer pool, whose entry must survive this one's destruction.
  if (it != Pools().end() && it->second.Get() == this) Pools().erase(it);
}

void ObjectPool::Notify(GameObject& object, bool spawned) {
  Ref<GameObject> self(&object);
  for (IPoolable* p : object.GetComponentsInChildren<IPoolable>(true)) {
    World::Guard(nullptr, spawned ? "OnSpawned" : "OnDespawned", [&] {
      if (spawned) p->OnSpawned();
      else p->OnDespawned();
    });
    // A callback may destroy the object, and the remaining components with it, so the loop stops.
    if (!self) return;
  }
}

GameObject* ObjectPool::Take(const TemplateRef& t, Transform* parent) {
  if (!t) {
    Log::Error("ObjectPool: the template is missing");
    return nullptr;
  }
  // Remembering the template is what lets FindByTemplate find this pool.
  if (std::find(templates_.begin(), templates_.end(), t) == templates_.end()) templates_.push_back(t);
  auto& free_list = available_[t.get()];
  while (!free_list.empty()) {
    GameObject* object = free_list.back().Get();
    free_list.pop_back();
    if (!object || object->IsDestroying()) continue;  // destroyed from outside
    object->transform().SetParent(parent, false);
    return object;
  }
  World::ConstructionScope scope(World::Current());
  GameObject* object = Instantiate(t, parent);
  // A new object leaves here inactive like a reused one, so Spawn can place it before activation.
  object->SetActive(false);
  return object;
}

GameObject* ObjectPool::Spawn(const TemplateRef& t, Transform* parent) {
  GameObject* object = Take(t, parent);
  if (!object) return nullptr;
  spawned_[object->GetInstanceID()] = Ref<GameObject>(object);
  object->SetActive(true);
  Notify(*object, true);
  return object;
}

GameObject* ObjectPool::Spawn(const TemplateRef& t, Vec3 position, Quat rotation, Transform* parent) {
  GameObject* object = Take(t, parent);
  if (!object) return nullptr;
  // Placed before activation, so code run by SetActive or OnSpawned sees the final position.
  object->transform().SetPosition(position);
  object->transform().SetRotation(rotation);
  spawned_[object->GetInstanceID()] = Ref<GameObject>(object);
  object->SetActive(true);
  Notify(*object, true);
  return object;
}

void ObjectPool::Despawn(GameObject* object) {
  if (!object) return;
  auto it = spawned_.find(object->GetInstanceID());
  // A second Despawn of the same object also ends here and destroys it; Take later discards its
  // stale free-list entry.
  if (it == spawned_.end() || it->second.Get() != object) {
    Log::Warning("ObjectPool " + pool_name_ + ": '" + object->name() + "' was not spawned here; destroying it");
    World::Current().Destroy(object);
    return;
  }
  // Erased before the callbacks, so IsSpawned is already false inside OnDespawned.
  spawned_.erase(it);
  Ref<GameObject> self(object);
  Notify(*object, false);
  if (!self) return;
  object->SetActive(false);
  object->transform().SetParent(&transform(), false);
  // Filed under the object's own source template, the key by which Take looks for it.
  available_[object->sourceTemplate().get()].push_back(self);
}

bool ObjectPool::IsSpawned(const GameObject* object) const {
  if (!object) return false;
  auto it = spawned_.find(object->GetInstanceID());
  return it != spawned_.end() && it->second.Get() == object;
}

size_t ObjectPool::SpawnedCount() const {
  // Objects destroyed elsewhere keep their map entry, so the map's size would count too many.
  return static_cast<size_t>(std::count_if(spawned_.begin(), spawned_.end(), [](auto& entry) { return bool(entry.second); }));
}

size_t ObjectPool::AvailableCount(const TemplateRef& t) const {
  auto it = available_.find(t.get());
  if (it == available_.end()) return 0;
  return static_cast<size_t>(std::count_if(it->second.begin(), it->second.end(), [](auto& r) { return bool(r); }));
}

}  // namespace plat
