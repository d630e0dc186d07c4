#pragma once
// Members of components by name, for scene data that animates "the alpha of
// that canvas group" without code. A component type declares its animatable
// members once (name, value type, getter, setter), the way records declare
// their fields:
//
//   plat::DeclareMembers<Light>([](plat::MemberTable<Light>& m) {
//     m("intensity", &Light::intensity, &Light::SetIntensity);
//   });
//
// A MemberReference {target, member} resolves its name once and keeps the
// accessor, so sampling it each frame does no lookup by name.
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <utility>
#include <vector>

#include "platform/scene/component.h"

namespace plat {

template <typename V>
struct MemberAccessor {
  std::function<V(const Component&)> get;
  std::function<void(Component&, V)> set;
};

struct MemberInfo {
  std::string name;
  std::type_index valueType;
  std::shared_ptr<const void> accessor;  // a MemberAccessor of valueType
};

template <typename T>
class MemberTable {
 public:
  explicit MemberTable(std::vector<MemberInfo>& members) : members_(members) {}

  template <typename Getter, typename Setter>
  MemberTable& operator()(std::string name, Getter getter, Setter setter) {
    using V = std::decay_t<std::invoke_result_t<Getter, const T&>>;
    auto accessor = std::make_shared<MemberAccessor<V>>();
    accessor->get = [getter](const Component& c) -> V { return std::invoke(getter, static_cast<const T&>(c)); };
    accessor->set = [setter](Component& c, V value) { std::invoke(setter, static_cast<T&>(c), std::move(value)); };
    members_.push_back(MemberInfo{std::move(name), std::type_index(typeid(V)), std::move(accessor)});
    return *this;
  }

 private:
  std::vector<MemberInfo>& members_;
};

namespace detail {
// The members declared for a component type (the exact dynamic type);
// nothing when it declares none. The engine's own types come built in.
const std::vector<MemberInfo>* DeclaredMembers(std::type_index type);
std::vector<MemberInfo>& MembersToDeclare(std::type_index type);
void LogUnresolvedMember(const Component& target, std::string_view member, std::string_view why);
}  // namespace detail

// Replaces what `T` declared before.
template <typename T>
void DeclareMembers(const std::function<void(MemberTable<T>&)>& declare) {
  std::vector<MemberInfo>& members = detail::MembersToDeclare(std::type_index(typeid(T)));
  members.clear();
  MemberTable<T> table(members);
  declare(table);
}

template <typename V>
class MemberReference {
 public:
  MemberReference() = default;
  MemberReference(Component* target, std::string member) : target_(target), member_(std::move(member)) {}

  Component* target() const { return target_.Get(); }
  const std::string& member() const { return member_; }
  void Set(Component* target, std::string member) {
    target_ = target;
    member_ = std::move(member);
    resolved_ = false;
  }

  // A live target whose type declares the member with this value type.
  bool HasTarget() const { return Accessor() != nullptr; }
  // The member's value; the default value without a target.
  V Read(V fallback = V{}) const {
    const MemberAccessor<V>* accessor = Accessor();
    return accessor ? accessor->get(*target_.Get()) : fallback;
  }
  // Nothing without a target.
  void Write(V value) const {
    if (const MemberAccessor<V>* accessor = Accessor()) accessor->set(*target_.Get(), std::move(value));
  }

 private:
  const MemberAccessor<V>* Accessor() const {
    Component* target = target_.Get();
    if (!target) return nullptr;
    if (!resolved_) Resolve(*target);
    return accessor_.get();
  }
  void Resolve(const Component& target) const {
    resolved_ = true;
    accessor_ = nullptr;
    const std::vector<MemberInfo>* members = detail::DeclaredMembers(std::type_index(typeid(target)));
    if (members)
      for (const MemberInfo& info : *members) {
        if (info.name != member_) continue;
        if (info.valueType != std::type_index(typeid(V))) {
          detail::LogUnresolvedMember(target, member_, "is of another type");
          return;
        }
        accessor_ = std::static_pointer_cast<const MemberAccessor<V>>(info.accessor);
        return;
      }
    detail::LogUnresolvedMember(target, member_, "is not declared by its type");
  }

  Ref<Component> target_;
  std::string member_;
  mutable bool resolved_ = false;
  mutable std::shared_ptr<const MemberAccessor<V>> accessor_;  // outlives a later declaration
};

}  // namespace plat
