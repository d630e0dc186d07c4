#pragma once
// Carries work from other threads onto the main thread: actions queued here
// run in the late step of the next frame, after every component's Update.
#include <cstddef>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>

#include "framework/core/singleton.h"

namespace Qorv::Scripts {

using Action = std::function<void()>;

// First in, first out; safe to enqueue from any thread. A pass (Drain) runs
// the actions queued before it began, plus those its own running actions
// queue; actions other threads queue meanwhile wait for the next pass, so a
// thread that keeps queuing cannot hold one frame's late step. Actions run
// outside the lock: a producer never waits for an action to finish. Each
// producer's actions run in the order it queued them.
class ActionQueue {
 public:
  // An empty action is refused with a log line; returns whether it was queued.
  bool Enqueue(Action action);
  // One pass. An action that throws ends the pass with the exception; the
  // actions behind it stay queued, ahead of any queued since.
  void Drain();
  // Actions waiting, including those left in a running pass.
  size_t Count() const;
  // Drops every waiting action (outside a pass): a new run starts empty.
  void Clear();

 private:
  mutable std::mutex mutex_;
  std::deque<Action> actions_;
  // The running pass: its thread and what is left of it (null between passes).
  std::deque<Action>* pass_ = nullptr;
  std::thread::id passThread_;
};

class ManagerUpdateDispatcher : public VeltoEngine::Core::Singleton<ManagerUpdateDispatcher> {
 public:
  // Shared by every thread; waits here while no dispatcher is loaded.
  static ActionQueue& actionCallBack();
  // Main-thread work for this dispatcher; runs before the shared queue.
  ActionQueue& actions() { return actions_; }

  // The late step's work: this dispatcher's queue, then the shared one.
  void Drain();

 protected:
  void LateUpdate() override { Drain(); }

 private:
  ActionQueue actions_;
};

}  // namespace Qorv::Scripts
