#pragma once
// Templates: named builders of an object tree. Instantiating runs the builder
// on a fresh root, so no state (and no handler added in code) carries over
// from an earlier instance. Every component of the new tree wakes only after
// the whole tree is built.
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "platform/math/quaternion.h"
#include "platform/math/vector.h"

namespace plat {

class GameObject;
class Transform;

class Template {
 public:
  using Builder = std::function<void(GameObject& root)>;
  Template(std::string name, Builder builder, bool active = true)
      : name_(std::move(name)), builder_(std::move(builder)), active_(active) {}

  const std::string& name() const { return name_; }
  bool active() const { return active_; }
  void Build(GameObject& root) const {
    if (builder_) builder_(root);
  }

 private:
  std::string name_;
  Builder builder_;
  bool active_;
};

using TemplateRef = std::shared_ptr<const Template>;

// Templates by name, for data that names them ("Box_0", "Cup").
class TemplateLibrary {
 public:
  static TemplateRef Register(std::string name, Template::Builder builder, bool active = true);
  static void Register(TemplateRef t);
  static TemplateRef Find(std::string_view name);
  static void Clear();
};

// A new instance of `t`, named after it, under `parent` (local values kept) or
// at the scene root.
GameObject* Instantiate(const TemplateRef& t, Transform* parent = nullptr);
GameObject* Instantiate(const TemplateRef& t, Vec3 position, Quat rotation, Transform* parent = nullptr);

}  // namespace plat
