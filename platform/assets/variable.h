#pragma once
// Shared variable assets: a value several components watch. Setting Value
// raises the change event even when the value is equal; SetRawValue changes
// it silently; Raise() announces the current value again.
#include <functional>

#include "platform/assets/asset.h"
#include "platform/events/signal.h"

namespace plat {

template <typename T>
class Variable : public Asset {
 public:
  Variable() = default;
  explicit Variable(T initial) : value_(std::move(initial)) {}

  const T& Value() const { return value_; }
  T& MutableValue() { return value_; }  // in-place edits; announce with Raise()
  void SetValue(T value) {
    value_ = std::move(value);
    Raise();
  }
  void SetRawValue(T value) { value_ = std::move(value); }
  void Raise() { changed_.Raise(value_); }

  [[nodiscard]] Subscription AddListener(std::function<void(const T&)> listener) {
    return changed_.Subscribe(std::move(listener));
  }
  size_t ListenerCount() const { return changed_.ListenerCount(); }

 private:
  T value_{};
  Signal<const T&> changed_;
};

using IntVariable = Variable<int>;
using FloatVariable = Variable<float>;
using BoolVariable = Variable<bool>;

// Event assets: a channel that scene objects raise and listen to.
class GameEvent : public Asset {
 public:
  void Raise() { signal_.Raise(); }
  [[nodiscard]] Subscription AddListener(std::function<void()> listener) {
    return signal_.Subscribe(std::move(listener));
  }

 private:
  Signal<> signal_;
};

template <typename T>
class GameEventOf : public Asset {
 public:
  void Raise(const T& value) { signal_.Raise(value); }
  [[nodiscard]] Subscription AddListener(std::function<void(const T&)> listener) {
    return signal_.Subscribe(std::move(listener));
  }

 private:
  Signal<const T&> signal_;
};

using BoolGameEvent = GameEventOf<bool>;
using IntGameEvent = GameEventOf<int>;

}  // namespace plat
