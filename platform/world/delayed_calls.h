#pragma once
// Calls of a component's named operation after a delay ("StartGame" in 2 s),
// optionally repeating. They belong to the component and end with it.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/scene/object.h"
#include "platform/time/time.h"

namespace plat {

class Component;

class DelayedCalls {
 public:
  explicit DelayedCalls(const TimeState& time) : time_(time) {}

  void Schedule(Component* owner, std::string_view operation, float delay, float repeat);
  void Cancel(const Component* owner, std::string_view operation);
  void CancelAll(const Component* owner);
  bool IsPending(const Component* owner, std::string_view operation) const;
  size_t Count() const { return calls_.size(); }
  // Runs every call that is due, in the order they fall due.
  void RunDue();

 private:
  struct Call {
    Ref<Component> owner;
    std::string operation;
    double due;
    float repeat;
    uint64_t sequence;  // keeps equal due times in scheduling order
  };
  const TimeState& time_;
  std::vector<Call> calls_;
  uint64_t next_sequence_ = 0;
};

}  // namespace plat
