#pragma once
// A value several components watch, which notifies only when set to a
// different value: setting the value it already holds is silent.
#include <functional>
#include <utility>

#include "platform/events/signal.h"

namespace plat {

template <typename T>
class ValueHolder {
 public:
  const T& Value() const { return value_; }
  void SetValue(T value) {
    if (value == value_) return;
    value_ = std::move(value);
    changed_.Raise(value_);
  }
  [[nodiscard]] Subscription AddListener(std::function<void(const T&)> listener) {
    return changed_.Subscribe(std::move(listener));
  }

 private:
  T value_{};
  Signal<const T&> changed_;
};

}  // namespace plat
