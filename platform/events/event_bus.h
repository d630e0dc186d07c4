#pragma once
// Type-keyed publish/subscribe of small event records, delivered at once,
// from the last subscribed listener to the first.
//
//   struct CompleteEvent {};
//   class Hud : public plat::Component, public plat::IBusListener<CompleteEvent> {
//     void OnEnable() override { complete_ = plat::EventBus::Listen<CompleteEvent>(*this); }
//     void OnDisable() override { complete_.Cancel(); }
//     void OnBusEvent(const CompleteEvent&) override { ... }
//     plat::Subscription complete_;
//   };
//   plat::EventBus::Raise(CompleteEvent{});
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <typeindex>

#include "platform/events/signal.h"
#include "platform/json/json_codec.h"

namespace plat {

template <typename T>
class IBusListener {
 public:
  virtual ~IBusListener() = default;
  virtual void OnBusEvent(const T& event) = 0;
};

class EventBus {
 public:
  template <typename T>
  [[nodiscard]] static Subscription Listen(std::function<void(const T&)> handler) {
    return Channel<T>().Subscribe(std::move(handler));
  }
  template <typename T>
  [[nodiscard]] static Subscription Listen(IBusListener<T>& listener) {
    return Channel<T>().Subscribe([&listener](const T& e) { listener.OnBusEvent(e); });
  }
  template <typename T>
  static void Raise(const T& event) {
    if (HasObserver()) {
      if constexpr (JsonRecord<T>) NotifyRaised(typeid(T), ToJson(event));
      else NotifyRaised(typeid(T), Json::object());
    }
    Channel<T>().Raise(event);
  }
  template <typename T>
  static size_t ListenerCount() {
    return Channel<T>().ListenerCount();
  }

  // Sees the type name (without namespaces) of every raised record with its
  // fields (an empty object for records that declare none); the board dump
  // and tests use it. Returns the previous observer.
  using Observer = std::function<void(const std::string& type_name, const Json& fields)>;
  static Observer SetObserver(Observer observer);

  // Unqualified type name of an event record ("CompleteEvent").
  static std::string TypeName(const std::type_info& type);

 private:
  template <typename T>
  static Signal<const T&>& Channel() {
    static Signal<const T&> channel(DeliveryOrder::LastSubscribedFirst);
    return channel;
  }
  static bool HasObserver();
  static void NotifyRaised(const std::type_info& type, const Json& fields);
};

}  // namespace plat
