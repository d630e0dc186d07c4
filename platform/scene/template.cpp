/*
 * Keeps one process-wide map from names to templates and turns a template into a live object tree.
 * Instantiate makes a named root, runs the builder on it and applies the template's active flag
 * last, all within one World::ConstructionScope.
 */
#include "platform/scene/template.h"

#include "platform/log/log.h"
#include "platform/world/world.h"

namespace plat {
namespace {
std::map<std::string, TemplateRef, std::less<>>& Library() {
  static std::map<std::string, TemplateRef, std::less<>> library;
  return library;
}
}  // namespace

TemplateRef TemplateLibrary::Register(std::string name, Template::Builder builder, bool active) {
  auto t = std::make_shared<const Template>(name, std::move(builder), active);
  // A name registered again replaces its entry; holders of the earlier TemplateRef keep that
  // template alive.
  Library()[std::move(name)] = t;
  return t;
}

void TemplateLibrary::Register(TemplateRef t) {
  if (t) Library()[t->name()] = t;
}

TemplateRef TemplateLibrary::Find(std::string_view name) {
  auto it = Library().find(name);
  return it == Library().end() ? nullptr : it->second;
}

void TemplateLibrary::Clear() { Library().clear(); }

GameObject* Instantiate(const TemplateRef& t, Transform* parent) {
  if (!t) {
    Log::Error("Instantiate: the template is missing");
    return nullptr;
  }
  World& world = World::Current();
  World::ConstructionScope scope(world);
  GameObject* root = world.CreateGameObject(t->name(), parent);
  root->source_template_ = t;
  t->Build(*root);
  if (!t->active()) root->SetActive(false);
  return root;
}

GameObject* Instantiate(const TemplateRef& t, Vec3 position, Quat rotation, Transform* parent) {
  if (!t) {
    Log::Error("Instantiate: the template is missing");
    return nullptr;
  }
  World& world = World::Current();
  // This scope outlasts the one inside the nested call, so the root has its world placement before
  // construction ends.
  World::ConstructionScope scope(world);
  GameObject* root = Instantiate(t, parent);
  root->transform().SetPosition(position);
  root->transform().SetRotation(rotation);
  return root;
}

}  // namespace plat
