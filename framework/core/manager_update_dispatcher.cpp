/*
 * Runs queued actions in passes: Drain swaps the waiting actions into a local deque and publishes
 * it through pass_, so Enqueue can tell the pass's own thread from others and append there. The
 * mutex guards both deques and the pass fields, and is released while an action runs.
 */
#include "framework/core/manager_update_dispatcher.h"

#include <iterator>
#include <utility>

#include "platform/log/log.h"

namespace Qorv::Scripts {

bool ActionQueue::Enqueue(Action action) {
  if (!action) {
    plat::Log::Warning("ManagerUpdateDispatcher: an empty action was not queued");
    return false;
  }
  std::lock_guard lock(mutex_);
  // With A and B queued, a C that A enqueues runs after B in this same pass.
  const bool fromThePass = pass_ && passThread_ == std::this_thread::get_id();
  (fromThePass ? *pass_ : actions_).push_back(std::move(action));
  return true;
}

void ActionQueue::Drain() {
  std::deque<Action> pass;
  std::deque<Action>* outerPass = nullptr;
  {
    std::lock_guard lock(mutex_);
    pass.swap(actions_);
    outerPass = std::exchange(pass_, &pass);
    passThread_ = std::this_thread::get_id();
  }
  // However the pass ends, what it left goes back ahead of later work, and a
  // pass this one runs inside (an action draining its own queue) carries on.
  struct EndOfPass {
    ActionQueue& queue;
    std::deque<Action>& pass;
    std::deque<Action>* outer;
    ~EndOfPass() {
      std::lock_guard lock(queue.mutex_);
      queue.actions_.insert(queue.actions_.begin(), std::make_move_iterator(pass.begin()),
                            std::make_move_iterator(pass.end()));
      queue.pass_ = outer;
    }
  } end{*this, pass, outerPass};

  for (;;) {
    Action next;
    {
      std::lock_guard lock(mutex_);
      if (pass.empty()) return;
      next = std::move(pass.front());
      // Removed before it runs, so an action that throws is not queued again.
      pass.pop_front();
    }
    next();
  }
}

void ActionQueue::Clear() {
  std::lock_guard lock(mutex_);
  actions_.clear();
}

size_t ActionQueue::Count() const {
  std::lock_guard lock(mutex_);
  // During a pass this leaves out the action now running, which has already been popped.
  return actions_.size() + (pass_ ? pass_->size() : 0);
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
