/*
 * Checks event delivery by type: Listen returns a Subscription that keeps the handler registered,
 * Raise calls the handlers before it returns, newest first, and an observer is told the name and
 * fields of what is raised. The bus is static and shared between tests, so subscriptions end with
 * their scope and the observer is put back. Variables and game events work alike, but their
 * listeners belong to one object.
 */
#include "platform/events/event_bus.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/assets/variable.h"

namespace plat {
namespace {

struct Ping {
  int n;
};
namespace deep {
struct Nested {};
struct Counted {
  int count = 0;
  void Fields(auto& f) { f("count", count); }
};
}  // namespace deep

TEST(EventBus, ServesTheLastSubscriberFirst) {
  std::vector<std::string> order;
  auto a = EventBus::Listen<Ping>([&](const Ping&) { order.push_back("a"); });
  auto b = EventBus::Listen<Ping>([&](const Ping&) { order.push_back("b"); });
  EventBus::Raise(Ping{1});
  EXPECT_EQ(order, (std::vector<std::string>{"b", "a"}));
}

TEST(EventBus, IsSafeWhenHandlersSubscribeUnsubscribeAndRaiseDuringDelivery) {
  std::vector<std::string> order;
  Subscription late, first;
  first = EventBus::Listen<Ping>([&](const Ping&) { order.push_back("first"); });
  auto remover = EventBus::Listen<Ping>([&](const Ping& p) {
    order.push_back("remover" + std::to_string(p.n));
    // The nested delivery runs this line again, so cancelling a subscription twice must do no
    // harm.
    first.Cancel();  // not yet reached in this delivery: must not be called
    late = EventBus::Listen<Ping>([&](const Ping&) { order.push_back("late"); });
    if (p.n == 1) EventBus::Raise(Ping{2});
  });
  EventBus::Raise(Ping{1});
  // The nested delivery already sees "late", subscribed before it began.
  EXPECT_EQ(order, (std::vector<std::string>{"remover1", "late", "remover2"}));
  // These are remover and the newest "late". The nested delivery assigns late again, which drops
  // the subscription made by the outer one, so the count is two and not three.
  EXPECT_EQ(EventBus::ListenerCount<Ping>(), 2u);
}

TEST(EventBus, DroppingTheSubscriptionUnsubscribesAndTheObserverSeesTypeNamesAndFields) {
  std::vector<std::string> seen;
  auto previous = EventBus::SetObserver(
      [&](const std::string& name, const Json& fields) { seen.push_back(name + DumpJson(fields)); });
  {
    auto s = EventBus::Listen<deep::Nested>([](const deep::Nested&) {});
    EXPECT_EQ(EventBus::ListenerCount<deep::Nested>(), 1u);
  }
  EXPECT_EQ(EventBus::ListenerCount<deep::Nested>(), 0u);
  EventBus::Raise(deep::Nested{});
  EventBus::Raise(deep::Counted{7});
  // The observer captures the local vector by reference, so it must be replaced before the test
  // returns.
  EventBus::SetObserver(previous);
  // Names come without their namespace, and both events are observed although nobody listens to
  // them.
  EXPECT_EQ(seen, (std::vector<std::string>{"Nested{}", R"(Counted{"count":7})"}));
}

TEST(Variable, SettingValueAlwaysRaisesAndRawSetNever) {
  IntVariable level;
  std::vector<int> changes;
  auto s = level.AddListener([&](const int& v) { changes.push_back(v); });
  level.SetValue(3);
  level.SetValue(3);
  level.SetRawValue(4);
  EXPECT_EQ(level.Value(), 4);
  level.Raise();
  // Setting 3 twice is reported twice, while the raw 4 is heard only through the explicit Raise.
  EXPECT_EQ(changes, (std::vector<int>{3, 3, 4}));

  BoolGameEvent toggled;
  int heard = 0;
  auto t = toggled.AddListener([&](const bool& on) { heard += on ? 1 : 10; });
  toggled.Raise(true);
  toggled.Raise(false);
  // One for true plus ten for false shows that each value arrived once.
  EXPECT_EQ(heard, 11);
}

}  // namespace
}  // namespace plat
