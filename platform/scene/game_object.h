#pragma once
// A node of the scene graph: a name, tag and layer, an active flag, a
// transform, and the components that carry its behaviour. Game objects are
// created and owned by the World; code keeps Ref<GameObject> across frames.
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "platform/scene/object.h"

namespace plat {

class Component;
class Transform;
template <typename T> struct ComponentSteps;
class Template;
class World;

using SceneHandle = int32_t;

class GameObject final : public Object {
 public:
  ~GameObject() override;

  const std::string& name() const { return name_; }
  void SetName(std::string name) { name_ = std::move(name); }
  const std::string& tag() const { return tag_; }
  void SetTag(std::string tag) { tag_ = std::move(tag); }
  bool CompareTag(std::string_view tag) const { return tag_ == tag; }
  int layer() const { return layer_; }
  void SetLayer(int layer) { layer_ = layer; }

  bool activeSelf() const { return active_self_; }
  bool activeInHierarchy() const { return active_in_hierarchy_; }
  void SetActive(bool active);

  Transform& transform() const { return *transform_; }
  SceneHandle scene() const { return scene_; }
  World& world() const { return *world_; }
  // Set once Destroy has been asked for; the object still lives to the end of the frame.
  bool IsDestroying() const { return destroying_; }
  // The template this object was instantiated from, if any.
  const std::shared_ptr<const Template>& sourceTemplate() const { return source_template_; }

  template <typename T, typename... Args>
  T* AddComponent(Args&&... args) {
    static_assert(std::is_base_of_v<Component, T>);
    auto component = std::unique_ptr<T>(new T(std::forward<Args>(args)...));
    T* raw = component.get();
    Attach(std::move(component), ComponentSteps<T>::value);
    return raw;
  }
  template <typename T> T* GetComponent() const {
    for (auto& c : components_)
      if (auto* t = dynamic_cast<T*>(c.get()); t && Usable(c.get())) return t;
    return nullptr;
  }
  template <typename T> std::vector<T*> GetComponents() const {
    std::vector<T*> out;
    for (auto& c : components_)
      if (auto* t = dynamic_cast<T*>(c.get()); t && Usable(c.get())) out.push_back(t);
    return out;
  }
  template <typename T> T* GetOrAddComponent() {
    if (T* t = GetComponent<T>()) return t;
    return AddComponent<T>();
  }
  // Depth first, this object first, children in sibling order.
  template <typename T> T* GetComponentInChildren(bool include_inactive = false) const {
    if (!include_inactive && !active_in_hierarchy_) return nullptr;
    if (T* t = GetComponent<T>()) return t;
    for (int i = 0, n = ChildCount(); i < n; ++i)
      if (T* t = ChildAt(i)->GetComponentInChildren<T>(include_inactive)) return t;
    return nullptr;
  }
  template <typename T> std::vector<T*> GetComponentsInChildren(bool include_inactive = false) const {
    std::vector<T*> out;
    CollectInChildren(out, include_inactive);
    return out;
  }
  // This object first, then up the parents.
  template <typename T> T* GetComponentInParent(bool include_inactive = false) const {
    for (const GameObject* g = this; g; g = g->ParentObject())
      if (include_inactive || g->active_in_hierarchy_)
        if (T* t = g->GetComponent<T>()) return t;
    return nullptr;
  }
  template <typename T> std::vector<T*> GetComponentsInParent(bool include_inactive = false) const {
    std::vector<T*> out;
    for (const GameObject* g = this; g; g = g->ParentObject())
      if (include_inactive || g->active_in_hierarchy_)
        for (T* t : g->GetComponents<T>()) out.push_back(t);
    return out;
  }

  // Hierarchy shortcuts (the transform holds the hierarchy).
  GameObject* ParentObject() const;
  int ChildCount() const;
  GameObject* ChildAt(int index) const;

  const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

  // Calls the named operation on every component that defines it.
  // Returns how many did.
  int SendMessage(std::string_view operation);

 private:
  friend class World;
  friend class Transform;
  friend class Component;
  friend GameObject* Instantiate(const std::shared_ptr<const Template>& t, Transform* parent);
  GameObject(World& world, std::string name);
  void Attach(std::unique_ptr<Component> component, uint8_t steps);
  static bool Usable(const Component* c);
  template <typename T> void CollectInChildren(std::vector<T*>& out, bool include_inactive) const {
    if (!include_inactive && !active_in_hierarchy_) return;
    for (T* t : GetComponents<T>()) out.push_back(t);
    for (int i = 0, n = ChildCount(); i < n; ++i) ChildAt(i)->CollectInChildren(out, include_inactive);
  }

  World* world_;
  std::string name_;
  std::string tag_ = "Untagged";
  int layer_ = 0;
  bool active_self_ = true;
  bool active_in_hierarchy_ = false;
  bool destroying_ = false;
  SceneHandle scene_ = 0;
  size_t storage_index_ = 0;
  Transform* transform_ = nullptr;
  std::vector<std::unique_ptr<Component>> components_;
  std::shared_ptr<const Template> source_template_;
};

}  // namespace plat
