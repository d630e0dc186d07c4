#include "framework/core/manager_update_dispatcher.h"

#include <utility>

#include "platform/log/log.h"

namespace Qorv::Scripts {

bool ActionQueue::Enqueue(Action action) {
  if (!action) {
    plat::Log::Warning("ManagerUpdateDispatcher: an empty action was not queued");
    return false;
  }
  std::lock_guard lock(mutex_);
  actions_.push_back(std::move(action));
  return true;
}

void ActionQueue::Drain() {
  for (;;) {
    Action next;
    {
      std::lock_guard lock(mutex_);
      if (actions_.empty()) return;
      next = std::move(actions_.front());
      actions_.pop_front();
    }
    next();
  }
}

size_t ActionQueue::Count() const {
  std::lock_guard lock(mutex_);
  return actions_.size();
}

ActionQueue& ManagerUpdateDispatcher::actionCallBack() {
  static ActionQueue queue;
  return queue;
}

void ManagerUpdateDispatcher::Drain() {
  actions_.Drain();
  actionCallBack().Drain();
}

}  // namespace Qorv::Scripts
