#pragma once
// A list of listeners called synchronously. Subscribing returns a token that
// unsubscribes when dropped, so a listener can't outlive its owner. Delivery
// works on a snapshot: listeners added during a delivery wait for the next
// one, and a listener removed during a delivery is not called after removal.
#include <algorithm>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace plat {

class Subscription {
 public:
  Subscription() = default;
  explicit Subscription(std::function<void()> cancel) : cancel_(std::move(cancel)) {}
  Subscription(Subscription&& o) noexcept : cancel_(std::exchange(o.cancel_, {})) {}
  Subscription& operator=(Subscription&& o) noexcept {
    if (this != &o) {
      Cancel();
      cancel_ = std::exchange(o.cancel_, {});
    }
    return *this;
  }
  Subscription(const Subscription&) = delete;
  Subscription& operator=(const Subscription&) = delete;
  ~Subscription() { Cancel(); }

  void Cancel() {
    if (cancel_) std::exchange(cancel_, {})();
  }
  explicit operator bool() const { return static_cast<bool>(cancel_); }

 private:
  std::function<void()> cancel_;
};

// A token that marks `entry` dead and drops it from `state->entries`; neither
// the list nor the entry is kept alive by it.
template <typename State, typename Entry>
Subscription UnsubscribeToken(const std::shared_ptr<State>& state, const std::shared_ptr<Entry>& entry) {
  return Subscription([weak_state = std::weak_ptr<State>(state), weak_entry = std::weak_ptr<Entry>(entry)] {
    auto s = weak_state.lock();
    auto e = weak_entry.lock();
    if (!s || !e) return;
    e->alive = false;
    std::erase(s->entries, e);
  });
}

enum class DeliveryOrder { FirstSubscribedFirst, LastSubscribedFirst };

template <typename... Args>
class Signal {
 public:
  using Listener = std::function<void(Args...)>;

  explicit Signal(DeliveryOrder order = DeliveryOrder::FirstSubscribedFirst)
      : state_(std::make_shared<State>()), order_(order) {}

  [[nodiscard]] Subscription Subscribe(Listener listener) {
    auto entry = std::make_shared<Entry>(Entry{std::move(listener), true});
    state_->entries.push_back(entry);
    return UnsubscribeToken(state_, entry);
  }

  void Raise(Args... args) const {
    auto snapshot = state_->entries;
    auto call = [&](const std::shared_ptr<Entry>& e) {
      if (e->alive) e->listener(args...);
    };
    if (order_ == DeliveryOrder::LastSubscribedFirst) std::for_each(snapshot.rbegin(), snapshot.rend(), call);
    else std::for_each(snapshot.begin(), snapshot.end(), call);
  }

  size_t ListenerCount() const { return state_->entries.size(); }
  void Clear() {
    for (auto& e : state_->entries) e->alive = false;
    state_->entries.clear();
  }

 private:
  struct Entry {
    Listener listener;
    bool alive;
  };
  struct State {
    std::vector<std::shared_ptr<Entry>> entries;
  };
  std::shared_ptr<State> state_;
  DeliveryOrder order_;
};

}  // namespace plat
