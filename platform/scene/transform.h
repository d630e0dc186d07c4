#pragma once
// Placement of a game object and its place in the hierarchy. Every game
// object has exactly one, created with it.
#include <cstdint>
#include <string_view>
#include <vector>

#include "platform/math/matrix.h"
#include "platform/math/quaternion.h"
#include "platform/math/vector.h"
#include "platform/scene/component.h"

namespace plat {

class Transform final : public Component {
 public:
  // Local placement, relative to the parent.
  Vec3 localPosition() const { return local_position_; }
  void SetLocalPosition(Vec3 p) {
    local_position_ = p;
    Touch();
  }
  Quat localRotation() const { return local_rotation_; }
  void SetLocalRotation(Quat q) {
    local_rotation_ = q.Normalized();
    Touch();
  }
  Vec3 localEulerAngles() const { return local_rotation_.EulerAngles(); }
  void SetLocalEulerAngles(Vec3 degrees) {
    local_rotation_ = Quat::Euler(degrees);
    Touch();
  }
  Vec3 localScale() const { return local_scale_; }
  void SetLocalScale(Vec3 s) {
    local_scale_ = s;
    Touch();
  }

  // World placement.
  Vec3 position() const;
  void SetPosition(Vec3 p);
  Quat rotation() const;
  void SetRotation(Quat q);
  Vec3 eulerAngles() const { return rotation().EulerAngles(); }
  void SetEulerAngles(Vec3 degrees) { SetRotation(Quat::Euler(degrees)); }
  // Product of the scales up the hierarchy (exact without skew).
  Vec3 lossyScale() const;
  void SetPositionAndRotation(Vec3 p, Quat q) {
    SetPosition(p);
    SetRotation(q);
  }

  Vec3 right() const { return rotation() * Vec3::Right(); }
  Vec3 up() const { return rotation() * Vec3::Up(); }
  Vec3 forward() const { return rotation() * Vec3::Forward(); }

  Mat4 localToWorldMatrix() const;
  Mat4 worldToLocalMatrix() const { return localToWorldMatrix().Inverse(); }
  Vec3 TransformPoint(Vec3 p) const { return localToWorldMatrix().MultiplyPoint3x4(p); }
  Vec3 InverseTransformPoint(Vec3 p) const { return worldToLocalMatrix().MultiplyPoint3x4(p); }
  Vec3 TransformDirection(Vec3 d) const { return rotation() * d; }
  Vec3 InverseTransformDirection(Vec3 d) const { return Quat::Inverse(rotation()) * d; }
  Vec3 TransformVector(Vec3 v) const { return localToWorldMatrix().MultiplyVector(v); }
  void Translate(Vec3 delta) { SetPosition(position() + delta); }
  void Rotate(Vec3 euler_degrees) { SetLocalRotation(local_rotation_ * Quat::Euler(euler_degrees)); }
  // Turns by `degrees` about `axis`, in the transform's own frame.
  void Rotate(Vec3 axis, float degrees) { SetLocalRotation(local_rotation_ * Quat::AngleAxis(degrees, axis)); }
  void LookAt(Vec3 target, Vec3 up = Vec3::Up()) { SetRotation(Quat::LookRotation(target - position(), up)); }

  // Hierarchy.
  Transform* parent() const { return parent_; }
  // With world_position_stays the object keeps its world placement; otherwise
  // its local values are kept under the new parent.
  void SetParent(Transform* parent, bool world_position_stays = true);
  Transform* root();
  int childCount() const { return static_cast<int>(children_.size()); }
  // Nothing for an index out of range.
  Transform* GetChild(int index) const;
  const std::vector<Transform*>& children() const { return children_; }
  // A direct child by name, or a "/"-separated path of names ("Pivot/Logo").
  Transform* Find(std::string_view path) const;
  bool IsChildOf(const Transform* other) const;
  int GetSiblingIndex() const;
  void SetSiblingIndex(int index);
  void SetAsLastSibling();
  void SetAsFirstSibling() { SetSiblingIndex(0); }
  void DetachChildren();

  // Change tracking for caches of world placement (physics keeps world
  // shapes). A transform's stamp moves past every earlier stamp whenever its
  // world placement may change: its own local values, an ancestor's, or its
  // parent. ObserveChanges() returns the latest stamp handed out; a transform
  // changed after the call has a larger one.
  uint64_t changeStamp() const { return change_stamp_; }
  static uint64_t ObserveChanges();
  // Moves on whenever a parent changes or a component joins or leaves an
  // object, so caches of what lies up the hierarchy know to look again.
  static uint64_t HierarchyGeneration();
  static void NoteHierarchyChange();

 private:
  friend class GameObject;
  friend class World;
  Transform() = default;
  // Stamps this subtree. Within one observation period a stamped transform's
  // whole subtree is stamped, so a repeated change stops at once.
  void Touch() {
    if (change_stamp_ < change_epoch_) StampSubtree();
  }
  void StampSubtree();
  static inline uint64_t last_change_stamp_ = 0;  // the latest stamp handed out
  static inline uint64_t change_epoch_ = 1;       // stamps from here on came after the last observation

  // The stamp first: a change writes it beside the local values.
  uint64_t change_stamp_ = 0;
  Vec3 local_position_{};
  Quat local_rotation_{};
  Vec3 local_scale_{1, 1, 1};
  Transform* parent_ = nullptr;
  std::vector<Transform*> children_;
};

}  // namespace plat
