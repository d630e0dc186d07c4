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
    std::vector<Ref<T>>& items = Editable();
    if (std::find(items.begin(), items.end(), Ref<T>(&component)) == items.end()) items.emplace_back(&component);
  }
  void Remove(T& component) { std::erase(Editable(), Ref<T>(&component)); }

  // Calls fn for every live member, in registration order. The pass sees the
  // members as they were when it began: members added during it wait for the
  // next one, members that die are skipped. Changes made during a pass go to
  // a copy that replaces the list when the pass ends, so a pass that changes
  // nothing allocates nothing.
  template <typename Fn>
  void ForEach(Fn&& fn) {
    struct Pass {
      ComponentList& list;
      explicit Pass(ComponentList& l) : list(l) { ++list.passes_; }
      ~Pass() {
        if (--list.passes_ == 0) list.Settle();
      }
    } pass(*this);
    for (size_t i = 0, n = items_.size(); i < n; ++i)
      if (T* t = items_[i].Get()) fn(*t);
  }

  size_t size() const { return edited_ ? next_.size() : items_.size(); }

 private:
  void Settle() {
    if (edited_) {
      items_.swap(next_);
      next_.clear();
      edited_ = false;
    }
    std::erase_if(items_, [](const Ref<T>& ref) { return !ref; });
  }
  std::vector<Ref<T>>& Editable() {
    if (passes_ == 0) return items_;
    if (!edited_) {
      next_ = items_;
      edited_ = true;
    }
    return next_;
  }

  std::vector<Ref<T>> items_;
  std::vector<Ref<T>> next_;  // the list after the changes made during the current pass
  int passes_ = 0;
  bool edited_ = false;
};

}  // namespace plat
