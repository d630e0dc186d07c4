/*
 * Holds the bus's one observer and names event types for it. Raise calls NotifyRaised before the
 * channel's listeners, so the observer sees an event first.
 */
#include "platform/events/event_bus.h"

#include <cxxabi.h>

#include <cstdlib>

namespace plat {
namespace {
EventBus::Observer& CurrentObserver() {
  static EventBus::Observer observer;
  return observer;
}
}  // namespace

EventBus::Observer EventBus::SetObserver(Observer observer) {
  Observer previous = std::move(CurrentObserver());
  CurrentObserver() = std::move(observer);
  return previous;
}

bool EventBus::HasObserver() { return static_cast<bool>(CurrentObserver()); }

void EventBus::NotifyRaised(const std::type_info& type, const Json& fields) {
  if (auto& observer = CurrentObserver()) observer(TypeName(type), fields);
}

std::string EventBus::TypeName(const std::type_info& type) {
  int status = 0;
  // The demangled buffer comes from malloc, hence the free below; "plat::CompleteEvent" ends up as
  // "CompleteEvent".
  char* demangled = abi::__cxa_demangle(type.name(), nullptr, nullptr, &status);
  std::string full = status == 0 && demangled ? demangled : type.name();
  std::free(demangled);
  const size_t colon = full.rfind("::");
  return colon == std::string::npos ? full : full.substr(colon + 2);
}

}  // namespace plat
