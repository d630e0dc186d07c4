#pragma once
// Routines: C++20 coroutines that wait across frames, so timed game rules read
// as the steps they are:
//
//   plat::Routine LoseCheck() {
//     co_await plat::WaitForSeconds{1.0f};
//     if (Settled()) Fail();
//   }
//   StartRoutine(LoseCheck());
//
// A routine is owned by the component that started it and ends (its frame is
// destroyed, never resumed) when the component is disabled or destroyed.
#include <coroutine>
#include <exception>
#include <functional>
#include <memory>
#include <utility>

namespace plat {

class AsyncOperation;

// What a suspended routine waits for.
struct RoutineWait {
  enum class Kind { None, NextFrame, EndOfFrame, ScaledSeconds, RealSeconds, Until, Operation };
  Kind kind = Kind::None;
  double seconds = 0;  // for the timed waits
  double started = 0;  // clock value when the wait began
  std::function<bool()> condition;
  std::shared_ptr<AsyncOperation> operation;
};

class Routine {
 public:
  struct promise_type {
    RoutineWait wait;
    std::exception_ptr error;

    Routine get_return_object() { return Routine{std::coroutine_handle<promise_type>::from_promise(*this)}; }
    std::suspend_always initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception() { error = std::current_exception(); }
  };
  using Handle = std::coroutine_handle<promise_type>;

  Routine() = default;
  explicit Routine(Handle h) : handle_(h) {}
  Routine(Routine&& o) noexcept : handle_(std::exchange(o.handle_, {})) {}
  Routine& operator=(Routine&& o) noexcept {
    if (this != &o) {
      Reset();
      handle_ = std::exchange(o.handle_, {});
    }
    return *this;
  }
  Routine(const Routine&) = delete;
  Routine& operator=(const Routine&) = delete;
  ~Routine() { Reset(); }

  bool Valid() const { return static_cast<bool>(handle_); }
  Handle Release() { return std::exchange(handle_, {}); }

 private:
  void Reset() {
    if (handle_) handle_.destroy();
    handle_ = {};
  }
  Handle handle_;
};

// The awaitables below keep only trivially destructible members: g++ 12 can
// destroy the temporaries of a co_await expression twice, which is harmless
// only for such types. Owned state is copied into the promise on suspend.
namespace detail {
struct WaitAwaiter {
  RoutineWait::Kind kind;
  double seconds = 0;
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle h) const {
    RoutineWait& w = h.promise().wait;
    w = RoutineWait{};
    w.kind = kind;
    w.seconds = seconds;
  }
  void await_resume() const noexcept {}
};
}  // namespace detail

// Resumes on the next frame.
struct NextFrame {
  detail::WaitAwaiter operator co_await() const { return {RoutineWait::Kind::NextFrame}; }
};
// Resumes at the end of this frame, after the late step.
struct EndOfFrame {
  detail::WaitAwaiter operator co_await() const { return {RoutineWait::Kind::EndOfFrame}; }
};
// Resumes once this many seconds of scaled time have passed.
struct WaitForSeconds {
  float seconds;
  detail::WaitAwaiter operator co_await() const { return {RoutineWait::Kind::ScaledSeconds, seconds}; }
};
// Resumes once this many seconds of real (unscaled) time have passed.
struct WaitForSecondsRealtime {
  float seconds;
  detail::WaitAwaiter operator co_await() const { return {RoutineWait::Kind::RealSeconds, seconds}; }
};
// Resumes on the first later frame the condition holds (tested once per
// frame). Capture by reference: the condition object itself must stay
// trivially destructible (see above); it is copied into the routine.
template <typename F>
struct WaitUntil {
  F condition;
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle h) const {
    RoutineWait& w = h.promise().wait;
    w = RoutineWait{};
    w.kind = RoutineWait::Kind::Until;
    w.condition = condition;
  }
  void await_resume() const noexcept {}
};
template <typename F>
WaitUntil(F) -> WaitUntil<F>;

// Resumes once an asynchronous operation is done. The caller's shared_ptr
// keeps the operation alive until the routine takes its own reference.
struct WaitForOperation {
  AsyncOperation* operation;
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle h) const;
  void await_resume() const noexcept {}
};

// Identifies a started routine so that it can be stopped.
struct RoutineHandle {
  uint64_t id = 0;
  explicit operator bool() const { return id != 0; }
  bool operator==(const RoutineHandle&) const = default;
};

// Progress of work spread over frames (scene loads, unloads).
class AsyncOperation : public std::enable_shared_from_this<AsyncOperation> {
 public:
  float Progress() const { return progress_; }
  bool IsDone() const { return done_; }
  void SetProgress(float p) { progress_ = p; }
  void Complete() {
    progress_ = 1.0f;
    done_ = true;
    if (on_completed_) std::exchange(on_completed_, {})();
  }
  void OnCompleted(std::function<void()> callback) {
    if (done_) callback();
    else on_completed_ = std::move(callback);
  }

 private:
  float progress_ = 0;
  bool done_ = false;
  std::function<void()> on_completed_;
};

}  // namespace plat

namespace plat {
inline void WaitForOperation::await_suspend(Routine::Handle h) const {
  RoutineWait& w = h.promise().wait;
  w = RoutineWait{};
  w.kind = RoutineWait::Kind::Operation;
  if (operation) w.operation = operation->shared_from_this();
}
}  // namespace plat
