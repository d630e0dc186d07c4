/*
 * Stores placement as local position, rotation and scale and derives world values by walking up
 * the parents at each call, with no cached matrix. World setters convert back into the parent's
 * space, then stamp the subtree so that outside caches notice. SetParent ties the parts together:
 * it relinks both child lists, passes the scene down, restores placement, moves the change
 * counters and only then tells the world.
 */
#include "platform/scene/transform.h"

#include <algorithm>

#include "platform/scene/game_object.h"
#include "platform/world/world.h"

namespace plat {
namespace {
uint64_t g_hierarchy_generation = 1;
}  // namespace

uint64_t Transform::HierarchyGeneration() { return g_hierarchy_generation; }

void Transform::NoteHierarchyChange() { ++g_hierarchy_generation; }

uint64_t Transform::ObserveChanges() {
  // With a latest stamp of 7 the epoch becomes 8 and 7 is returned; the next change stamps 8,
  // which the observer sees as newer.
  change_epoch_ = last_change_stamp_ + 1;
  return last_change_stamp_;
}

// A child stamped at or past the epoch is skipped, as its whole subtree was already stamped in
// this period.
void Transform::StampSubtree() {
  change_stamp_ = ++last_change_stamp_;
  for (Transform* child : children_)
    if (child->change_stamp_ < change_epoch_) child->StampSubtree();
}

Mat4 Transform::localToWorldMatrix() const {
  const Mat4 local = Mat4::TRS(local_position_, local_rotation_, local_scale_);
  return parent_ ? parent_->localToWorldMatrix() * local : local;
}

Vec3 Transform::position() const {
  return parent_ ? parent_->localToWorldMatrix().MultiplyPoint3x4(local_position_) : local_position_;
}

void Transform::SetPosition(Vec3 p) {
  local_position_ = parent_ ? parent_->worldToLocalMatrix().MultiplyPoint3x4(p) : p;
  Touch();
}

Quat Transform::rotation() const {
  return parent_ ? (parent_->rotation() * local_rotation_).Normalized() : local_rotation_;
}

void Transform::SetRotation(Quat q) {
  local_rotation_ = (parent_ ? Quat::Inverse(parent_->rotation()) * q : q).Normalized();
  Touch();
}

Vec3 Transform::lossyScale() const {
  return parent_ ? Vec3::Scale(parent_->lossyScale(), local_scale_) : local_scale_;
}

void Transform::SetParent(Transform* parent, bool world_position_stays) {
  if (parent == parent_) return;
  // A transform cannot be moved under itself or its own descendants.
  for (Transform* p = parent; p; p = p->parent_)
    if (p == this) return;
  // World values are read before the relink, since afterwards they would be derived through the
  // new parent.
  const Vec3 world_position = position();
  const Quat world_rotation = rotation();
  const Vec3 world_scale = lossyScale();

  // Held as a Ref, so the old parent is looked up again after the world calls below and gets no
  // notice if it has gone.
  Ref<GameObject> old_parent;
  if (parent_) {
    auto& siblings = parent_->children_;
    siblings.erase(std::remove(siblings.begin(), siblings.end(), this), siblings.end());
    old_parent = Ref<GameObject>(&parent_->gameObject());
  }
  parent_ = parent;
  GameObject& object = gameObject();
  if (parent_) {
    parent_->children_.push_back(this);
    // Children live in their root's scene.
    std::function<void(GameObject&)> adopt = [&](GameObject& g) {
      g.scene_ = parent_->gameObject().scene_;
      for (Transform* c : g.transform().children_) adopt(c->gameObject());
    };
    adopt(object);
  }
  if (world_position_stays) {
    SetPosition(world_position);
    SetRotation(world_rotation);
    const Vec3 parent_scale = parent_ ? parent_->lossyScale() : Vec3::One();
    // An axis whose parent scale is 0 keeps the world value; otherwise world 2 under parent 4
    // gives local 0.5.
    auto safe_div = [](float a, float b) { return b != 0 ? a / b : a; };
    local_scale_ = {safe_div(world_scale.x, parent_scale.x), safe_div(world_scale.y, parent_scale.y),
                    safe_div(world_scale.z, parent_scale.z)};
  }
  Touch();
  ++g_hierarchy_generation;
  World& world = object.world();
  const Ref<GameObject> new_parent(parent_ ? &parent_->gameObject() : nullptr);
  world.RefreshHierarchyActive(object);
  world.Reconcile(object);
  if (GameObject* g = old_parent.Get()) world.NotifyChildrenChanged(*g);
  if (GameObject* g = new_parent.Get()) world.NotifyChildrenChanged(*g);
}

Transform* Transform::root() {
  Transform* t = this;
  while (t->parent_) t = t->parent_;
  return t;
}

Transform* Transform::GetChild(int index) const {
  if (index < 0 || static_cast<size_t>(index) >= children_.size()) return nullptr;
  return children_[static_cast<size_t>(index)];
}

// For "Pivot/Logo" the loop enters Pivot, then looks for Logo in it. The first child with a
// matching name is taken, with no return to a later namesake, and an empty path gives null.
Transform* Transform::Find(std::string_view path) const {
  const Transform* current = this;
  while (!path.empty()) {
    const size_t slash = path.find('/');
    const std::string_view part = path.substr(0, slash);
    const Transform* next = nullptr;
    for (Transform* child : current->children_)
      if (child->gameObject().name() == part) {
        next = child;
        break;
      }
    if (!next) return nullptr;
    current = next;
    path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
  }
  return current == this ? nullptr : const_cast<Transform*>(current);
}

bool Transform::IsChildOf(const Transform* other) const {
  for (const Transform* t = this; t; t = t->parent_)
    if (t == other) return true;
  return false;
}

int Transform::GetSiblingIndex() const {
  if (!parent_) return 0;
  auto& siblings = parent_->children_;
  return static_cast<int>(std::find(siblings.begin(), siblings.end(), this) - siblings.begin());
}

void Transform::SetSiblingIndex(int index) {
  if (!parent_) return;
  auto& siblings = parent_->children_;
  const int before = GetSiblingIndex();
  // Removed first, so the index counts places among the other siblings: in A, B, C, moving A to 1
  // gives B, A, C, and an index of 3 is clamped to 2.
  siblings.erase(std::remove(siblings.begin(), siblings.end(), this), siblings.end());
  const int clamped = std::clamp(index, 0, static_cast<int>(siblings.size()));
  siblings.insert(siblings.begin() + clamped, this);
  if (clamped != before) gameObject().world().NotifyChildrenChanged(parent_->gameObject());
}

void Transform::SetAsLastSibling() { SetSiblingIndex(static_cast<int>(parent_ ? parent_->children_.size() : 0)); }

// SetParent erases the child from children_, so the loop shrinks the list from the back until it
// is empty.
void Transform::DetachChildren() {
  while (!children_.empty()) children_.back()->SetParent(nullptr, true);
}

}  // namespace plat
