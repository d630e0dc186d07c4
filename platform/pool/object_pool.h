#pragma once
// Object pools: instances of templates kept inactive for reuse. Pools are
// named ("Main") or found by the template they hold. Components that want to
// know implement IPoolable. An instance destroyed from outside is dropped and
// never handed out again.
#include <map>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/math/quaternion.h"
#include "platform/scene/component.h"
#include "platform/scene/template.h"

namespace plat {

class IPoolable {
 public:
  virtual ~IPoolable() = default;
  virtual void OnSpawned() {}
  virtual void OnDespawned() {}
};

class ObjectPool final : public Component {
 public:
  // The pool of that name; made (on an object of the active scene) when missing.
  static ObjectPool& Get(std::string_view name);
  static ObjectPool* Find(std::string_view name);
  // The pool that has handed out instances of `t`, if any.
  static ObjectPool* FindByTemplate(const TemplateRef& t);

  const std::string& poolName() const { return pool_name_; }

  GameObject* Spawn(const TemplateRef& t, Transform* parent = nullptr);
  GameObject* Spawn(const TemplateRef& t, Vec3 position, Quat rotation, Transform* parent = nullptr);
  // Back to the pool; an object this pool did not hand out is destroyed.
  void Despawn(GameObject* object);
  bool IsSpawned(const GameObject* object) const;
  size_t SpawnedCount() const;
  size_t AvailableCount(const TemplateRef& t) const;

 protected:
  void OnDestroy() override;

 private:
  friend class GameObject;
  ObjectPool() = default;
  GameObject* Take(const TemplateRef& t, Transform* parent);
  static void Notify(GameObject& object, bool spawned);

  std::string pool_name_;
  std::map<const Template*, std::vector<Ref<GameObject>>> available_;
  std::unordered_map<int32_t, Ref<GameObject>> spawned_;  // by instance id, never reused
  std::vector<TemplateRef> templates_;
};

}  // namespace plat
