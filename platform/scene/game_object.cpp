/*
 * Joins a game object to its components, its transform and the World. Parent and child lookups go
 * through the transform, while changes to the active flag or to the components are recorded here
 * first and then handed to the World to act on.
 */
#include "platform/scene/game_object.h"

#include "platform/scene/component.h"
#include "platform/scene/transform.h"
#include "platform/world/world.h"

namespace plat {

GameObject::GameObject(World& world, std::string name) : world_(&world), name_(std::move(name)) {}

GameObject::~GameObject() = default;

bool GameObject::Usable(const Component* c) { return !c->destroying_; }

GameObject* GameObject::ParentObject() const {
  return transform_->parent() ? &transform_->parent()->gameObject() : nullptr;
}

int GameObject::ChildCount() const { return transform_->childCount(); }

GameObject* GameObject::ChildAt(int index) const {
  Transform* child = transform_->GetChild(index);
  return child ? &child->gameObject() : nullptr;
}

void GameObject::SetActive(bool active) {
  if (active_self_ == active) return;
  active_self_ = active;
  world_->RefreshHierarchyActive(*this);
  world_->Reconcile(*this);
}

void GameObject::Attach(std::unique_ptr<Component> component, uint8_t steps) {
  Component* raw = component.get();
  raw->game_object_ = this;
  raw->steps_ = steps;
  Transform::NoteHierarchyChange();
  // Stored, with owner and step bits set, before the reconcile, because Awake can run inside it
  // and may look up this component or its object.
  components_.push_back(std::move(component));
  world_->ReconcileComponent(*raw);
}

int GameObject::SendMessage(std::string_view operation) {
  int called = 0;
  Ref<GameObject> self(this);
  // An operation may destroy this object or add components, so the handle and the size are read
  // again each round.
  for (size_t i = 0; self && i < components_.size(); ++i) {
    Component* c = components_[i].get();
    if (!c->HasOperation(operation)) continue;
    ++called;
    World::Guard(c, "SendMessage", [&] { c->CallOperation(operation); });
  }
  return called;
}

}  // namespace plat
