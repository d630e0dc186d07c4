/*
 * Keeps a flat list of named calls and runs the due ones by due time, then by sequence number.
 * Owners are weak references, so calls of destroyed components are purged at the start of RunDue
 * and skipped if the owner dies during the pass.
 */
#include "platform/world/delayed_calls.h"

#include <algorithm>

#include "platform/scene/component.h"
#include "platform/log/log.h"
#include "platform/world/world.h"

namespace plat {
namespace {
// A call due within a microsecond counts as due, which absorbs rounding in the summed time.
constexpr double kTimeSlack = 1e-6;
}

void DelayedCalls::Schedule(Component* owner, std::string_view operation, float delay, float repeat) {
  if (!owner) return;
  calls_.push_back({Ref<Component>(owner), std::string(operation),
                    time_.time + std::max(0.0f, delay), repeat > 0 ? std::max(repeat, 1e-3f) : 0.0f, next_sequence_++});
}

void DelayedCalls::Cancel(const Component* owner, std::string_view operation) {
  std::erase_if(calls_, [&](const Call& c) { return c.owner.Get() == owner && c.operation == operation; });
}

void DelayedCalls::CancelAll(const Component* owner) {
  std::erase_if(calls_, [&](const Call& c) { return c.owner.Get() == owner; });
}

bool DelayedCalls::IsPending(const Component* owner, std::string_view operation) const {
  return std::any_of(calls_.begin(), calls_.end(),
                     [&](const Call& c) { return c.owner.Get() == owner && c.operation == operation; });
}

void DelayedCalls::RunDue() {
  std::erase_if(calls_, [](const Call& c) { return !c.owner; });
  for (;;) {
    // The earliest due call; calls scheduled while running wait for their time.
    auto next = calls_.end();
    for (auto it = calls_.begin(); it != calls_.end(); ++it)
      if (it->due <= time_.time + kTimeSlack &&
          (next == calls_.end() || it->due < next->due || (it->due == next->due && it->sequence < next->sequence)))
        next = it;
    if (next == calls_.end()) return;
    // Copied, and the list updated, before the operation runs: it may schedule or cancel, which
    // moves entries, and cancelling itself must remove the next repeat.
    Call call = *next;
    if (call.repeat > 0) {
      // Stepping from the old due time catches up: due at 2.0 with repeat 0.5, a pass at 3.1 runs
      // it for 2.0, 2.5 and 3.0.
      next->due += call.repeat;
      next->sequence = next_sequence_++;
    } else {
      calls_.erase(next);
    }
    if (Component* owner = call.owner.Get()) {
      World::Guard(owner, call.operation.c_str(), [&] {
        if (!owner->CallOperation(call.operation))
          Log::Warning("Invoke: no operation \"" + call.operation + "\" on " + owner->name());
      });
    }
  }
}

}  // namespace plat
