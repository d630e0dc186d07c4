#pragma once
// The live members of one component kind that a frame system steps: weak
// handles, so a component that dies without unregistering is simply skipped.
#include <algorithm>
#include <vector>

#include "platform/scene/object.h"

namespace plat {

template <typename T>
class ComponentList {
 public:
  void Add(T& component) {
    if (std::find(items_.begin(), items_.end(), Ref<T>(&component)) == items_.end()) items_.emplace_back(&component);
  }
  void Remove(T& component) { std::erase(items_, Ref<T>(&component)); }

  // Calls fn for every live member, in registration order. Members added
  // during the pass wait for the next one; members removed are skipped.
  template <typename Fn>
  void ForEach(Fn&& fn) {
    const auto snapshot = items_;
    for (const Ref<T>& ref : snapshot)
      if (T* t = ref.Get()) fn(*t);
    std::erase_if(items_, [](const Ref<T>& ref) { return !ref; });
  }

  size_t size() const { return items_.size(); }

 private:
  std::vector<Ref<T>> items_;
};

}  // namespace plat
