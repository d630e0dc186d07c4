#pragma once
// Carries work from other threads onto the main thread: actions queued here
// run in the late step of the next frame, after every component's Update.
#include <cstddef>
#include <deque>
#include <functional>
#include <mutex>

#include "framework/core/singleton.h"

namespace Qorv::Scripts {

using Action = std::function<void()>;

// First in, first out; safe to enqueue from any thread. Drain runs each action
// outside the lock, so a running action may enqueue more (they run in the
// same pass) and a producer never waits for an action to finish.
class ActionQueue {
 public:
  // An empty action is refused with a log line; returns whether it was queued.
  bool Enqueue(Action action);
  // Runs actions in order until none is left. An action that throws ends the
  // pass with the exception; the actions behind it stay queued.
  void Drain();
  size_t Count() const;

 private:
  mutable std::mutex mutex_;
  std::deque<Action> actions_;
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
