#pragma once
// The state machine an animator runs: states that each play one clip, and
// transitions taken when a named trigger is set (from one state, or from any
// state). A state whose clip does not loop can name the state it moves on
// to when the clip ends. The first state added is the entry state.
//
//   auto lid = std::make_shared<AnimatorController>();
//   lid->AddState({"Idle", {"Idle", 1.0f, true}});
//   lid->AddState({"Open", {"Open", 0.5f, false, {{0.5f, "OnOpened"}}}, "Opened"});
//   lid->AddState({"Opened", {"Opened", 1.0f, true}});
//   lid->AddTransition("", "Open", "Open");   // from any state
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace plat {

// At `time` seconds into its clip: calls the operation named `function` on
// the animator's object (as scene data binds clip events), then `callback`.
struct AnimationEvent {
  AnimationEvent() = default;
  AnimationEvent(float time_, std::string function_, std::function<void()> callback_ = {})
      : time(time_), function(std::move(function_)), callback(std::move(callback_)) {}
  float time = 0;
  std::string function;
  std::function<void()> callback;
};

struct AnimationClip {
  AnimationClip() = default;
  AnimationClip(std::string name_, float length_, bool loop_ = false, std::vector<AnimationEvent> events_ = {})
      : name(std::move(name_)), length(length_), loop(loop_), events(std::move(events_)) {}
  std::string name;
  float length = 1;  // seconds
  bool loop = false;
  std::vector<AnimationEvent> events;
};

struct AnimatorState {
  AnimatorState() = default;
  AnimatorState(std::string name_, AnimationClip clip_, std::string next_ = {}, float speed_ = 1)
      : name(std::move(name_)), clip(std::move(clip_)), next(std::move(next_)), speed(speed_) {}
  std::string name;
  AnimationClip clip;
  std::string next;  // entered when a non-looping clip ends; empty: hold the last frame
  float speed = 1;
};

struct AnimatorTransition {
  std::string from;  // empty: from any state
  std::string trigger;
  std::string to;
};

class AnimatorController {
 public:
  void AddState(AnimatorState state) { states_.push_back(std::move(state)); }
  void AddTransition(std::string from, std::string trigger, std::string to) {
    transitions_.push_back({std::move(from), std::move(trigger), std::move(to)});
  }

  const AnimatorState* FindState(std::string_view name) const;
  const AnimatorState* entryState() const { return states_.empty() ? nullptr : &states_.front(); }
  const std::vector<AnimatorState>& states() const { return states_; }
  // Calls fn on the transitions leaving `state` in the order they are tried
  // (its own first, then those from any state, each in the order added)
  // until fn returns true.
  template <typename Fn> void ForEachTransitionFrom(std::string_view state, Fn&& fn) const {
    for (const AnimatorTransition& t : transitions_)
      if (t.from == state && fn(t)) return;
    for (const AnimatorTransition& t : transitions_)
      if (t.from.empty() && fn(t)) return;
  }

 private:
  std::vector<AnimatorState> states_;
  std::vector<AnimatorTransition> transitions_;
};

using AnimatorControllerRef = std::shared_ptr<const AnimatorController>;

}  // namespace plat
