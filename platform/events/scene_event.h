#pragma once
// A list of listeners that widgets and effects invoke: a button's click, a
// toggle's change, a particle's arrival. A listener is kept either while its
// owner object lives (the form scene bindings take: it can never call into a
// destroyed component) or until the returned token is dropped.
//
//   button.onClick().AddListener(*this, [this] { Close(); });
//   auto token = slider.onValueChanged().AddListener([](float v) { ... });
#include <algorithm>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "platform/events/signal.h"
#include "platform/scene/object.h"

namespace plat {

template <typename... Args>
class SceneEvent {
 public:
  using Listener = std::function<void(Args...)>;

  SceneEvent() : state_(std::make_shared<State>()) {}
  SceneEvent(const SceneEvent&) = delete;
  SceneEvent& operator=(const SceneEvent&) = delete;

  void AddListener(const Object& owner, Listener listener) {
    auto entry = std::make_shared<Entry>();
    entry->owner = Ref<Object>(const_cast<Object*>(&owner));
    entry->owned = true;
    entry->listener = std::move(listener);
    state_->entries.push_back(std::move(entry));
  }

  [[nodiscard]] Subscription AddListener(Listener listener) {
    auto entry = std::make_shared<Entry>();
    entry->listener = std::move(listener);
    state_->entries.push_back(entry);
    return UnsubscribeToken(state_, entry);
  }

  // Drops every listener whose owner is `owner`.
  void RemoveListeners(const Object& owner) {
    const Ref<Object> ref(const_cast<Object*>(&owner));
    std::erase_if(state_->entries, [&](const std::shared_ptr<Entry>& e) {
      if (!e->owned || !(e->owner == ref)) return false;
      e->alive = false;
      return true;
    });
  }

  void RemoveAllListeners() {
    for (auto& e : state_->entries) e->alive = false;
    state_->entries.clear();
  }

  // Calls the listeners in the order added, on a snapshot: listeners added
  // meanwhile wait for the next call; removed ones are not called.
  void Invoke(Args... args) const {
    std::erase_if(state_->entries, [](const std::shared_ptr<Entry>& e) { return e->owned && !e->owner; });
    const auto snapshot = state_->entries;
    for (const auto& e : snapshot)
      if (e->alive && (!e->owned || e->owner)) e->listener(args...);
  }

  size_t listenerCount() const {
    return static_cast<size_t>(std::count_if(state_->entries.begin(), state_->entries.end(),
                                             [](const auto& e) { return !e->owned || e->owner; }));
  }

 private:
  struct Entry {
    Ref<Object> owner;
    bool owned = false;
    bool alive = true;
    Listener listener;
  };
  struct State {
    std::vector<std::shared_ptr<Entry>> entries;
  };
  std::shared_ptr<State> state_;
};

}  // namespace plat
