/*
 * Steps animators through their controller's states in the frame loop and fires clip events as
 * time passes them. Advance first lets a set trigger change the state, then spends the step's time
 * on the current clip, moving on to the next state while time is left. State changes go through
 * Enter, which raises the epoch; FireEvents compares it after each event, because an event can
 * change the state or destroy the animator.
 */
#include "platform/render/animator.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "platform/math/mathf.h"
#include "platform/render/component_list.h"
#include "platform/world/world.h"

namespace plat {
namespace {

class AnimatorSystem final : public FrameSystem {
 public:
  void AfterUpdate() override {
    const TimeState& time = World::Current().time();
    animators.ForEach([&time](Animator& a) {
      a.Advance(a.updateMode() == AnimatorUpdateMode::UnscaledTime ? time.unscaled_delta_time : time.delta_time);
    });
  }
  ComponentList<Animator> animators;
};

// A clip event that calls back into the animator could loop it forever.
constexpr int kMaxStateEntriesPerStep = 16;
// Passes of a looping clip fired in one step; a longer step skips ahead
// without firing the skipped passes' events.
constexpr int kMaxLoopPassesPerStep = 64;

}  // namespace

void Animator::SetController(AnimatorControllerRef controller) {
  controller_ = std::move(controller);
  triggers_.clear();
  // The old state_ may point into a controller just released, so it is replaced here, with null
  // when there is no controller.
  Enter(controller_ ? controller_->entryState() : nullptr, 0);
}

void Animator::SetTrigger(std::string_view name) {
  // An animator that is not running keeps no parameters.
  if (!IsActiveAndEnabled()) return;
  // Kept once however often it is set, so two calls before a step cause one transition.
  if (!IsTriggerSet(name)) triggers_.emplace_back(name);
}

void Animator::ResetTrigger(std::string_view name) { std::erase(triggers_, name); }

bool Animator::IsTriggerSet(std::string_view name) const {
  return std::find(triggers_.begin(), triggers_.end(), name) != triggers_.end();
}

void Animator::Play(std::string_view state, float normalized_time) {
  if (!controller_) return;
  const AnimatorState* s = controller_->FindState(state);
  if (!s) return;
  Enter(s, std::max(0.0f, normalized_time) * s->clip.length);
}

AnimatorStateInfo Animator::GetCurrentAnimatorStateInfo() const {
  AnimatorStateInfo info;
  if (!state_) return info;
  info.name = state_->name;
  info.length = state_->clip.length;
  info.loop = state_->clip.loop;
  // Two loops done and 0.5 s into a 2 s clip reads 2.25.
  info.normalizedTime =
      state_->clip.length > 0 ? static_cast<float>(loops_) + time_ / state_->clip.length : 1.0f;
  return info;
}

void Animator::Enter(const AnimatorState* state, float time) {
  state_ = state;
  time_ = time;
  loops_ = 0;
  // Keeps time_ inside the clip: entering a looping 1 s clip at 2.5 s gives 2 loops and 0.5 s.
  if (state && state->clip.loop && state->clip.length > 0 && time >= state->clip.length) {
    loops_ = Mathf::SaturatingCast<int64_t>(std::floor(time / state->clip.length));
    time_ = std::fmod(time, state->clip.length);
  }
  fresh_ = true;
  // Counting entries also shows a re-entry of the same state, which comparing state_ would miss.
  ++epoch_;
}

bool Animator::TakeTransition() {
  if (!controller_ || !state_ || triggers_.empty()) return false;
  const AnimatorTransition* taken = nullptr;
  const AnimatorState* target = nullptr;
  controller_->ForEachTransitionFrom(state_->name, [&](const AnimatorTransition& t) {
    if (!IsTriggerSet(t.trigger)) return false;
    target = controller_->FindState(t.to);
    // A transition to an unknown state is passed over and its trigger stays set.
    if (target) taken = &t;
    return target != nullptr;
  });
  if (!taken) return false;
  ResetTrigger(taken->trigger);
  Enter(target, 0);
  return true;
}

bool Animator::FireEvents(float from, float to) {
  const bool inclusive = fresh_;
  // Cleared before any event runs, since an event that enters a state sets it again.
  fresh_ = false;
  // The open lower end stops a double: an event at 0.5 fires in the step that ends at 0.5, not in
  // the one that starts there.
  auto inside = [&](const AnimationEvent& e) { return (inclusive ? e.time >= from : e.time > from) && e.time <= to; };
  // Most steps pass no event: those copy nothing.
  if (std::none_of(state_->clip.events.begin(), state_->clip.events.end(), inside)) return true;
  const uint64_t epoch = epoch_;
  Ref<Animator> self(this);
  // Copied: an event may swap the controller out from under us.
  const std::vector<AnimationEvent> events = state_->clip.events;
  for (const AnimationEvent& e : events) {
    if (!inside(e)) continue;
    if (!e.function.empty()) gameObject().SendMessage(e.function);
    if (!self) return false;
    if (e.callback) e.callback();
    // self is tested first, as epoch_ must not be read once the animator is gone.
    if (!self || epoch_ != epoch) return false;
  }
  return true;
}

void Animator::Advance(float dt) {
  if (!state_) return;
  TakeTransition();
  float remaining = std::max(0.0f, dt) * speed_ * std::max(0.0f, state_->speed);
  Ref<Animator> self(this);
  for (int entries = 0; self && state_ && entries < kMaxStateEntriesPerStep; ++entries) {
    const AnimationClip& clip = state_->clip;
    const float length = std::max(0.0f, clip.length);
    if (clip.loop && length > 0) {
      // Whole passes, each firing its events in order; time_ stays in [0, length).
      if (remaining > length * kMaxLoopPassesPerStep) {
        // With a 1 s clip and 100.5 s left, 37 passes are skipped and 63.5 s are played.
        const float skipped = std::floor(remaining / length) - (kMaxLoopPassesPerStep - 1);
        const int64_t passes = Mathf::SaturatingCast<int64_t>(skipped);
        loops_ = passes > INT64_MAX - loops_ ? INT64_MAX : loops_ + passes;
        remaining -= skipped * length;
      }
      while (true) {
        const float end = std::min(length, time_ + remaining);
        // The animator may be gone here, so no member is touched on the way out.
        if (!FireEvents(time_, end)) return;
        remaining -= end - time_;
        if (end < length) {
          time_ = end;
          return;
        }
        time_ = 0;
        if (loops_ < INT64_MAX) ++loops_;
        fresh_ = true;  // the next pass fires its events at 0
        if (remaining <= 0) return;
      }
    }
    const float end = std::min(length, time_ + remaining);
    if (!FireEvents(time_, end)) return;
    remaining -= end - time_;
    time_ = end;
    // A held clip stays at its length, where later windows are empty and its last events do not
    // fire again.
    if (time_ < length || state_->next.empty()) return;
    const AnimatorState* next = controller_ ? controller_->FindState(state_->next) : nullptr;
    if (!next) return;
    // Time left over is spent in the next state within the same step.
    Enter(next, 0);
    if (remaining <= 0) return;
  }
}

void Animator::OnEnable() {
  gameObject().world().System<AnimatorSystem>().animators.Add(*this);
  if (!state_ && controller_) Enter(controller_->entryState(), 0);
}

void Animator::OnDisable() {
  gameObject().world().System<AnimatorSystem>().animators.Remove(*this);
  triggers_.clear();
  // The new epoch also ends an event run that disabled the animator.
  Enter(controller_ ? controller_->entryState() : nullptr, 0);
}

}  // namespace plat
