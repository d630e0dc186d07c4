// Handle operations: each finds the tween through the current World's tween
// system and does nothing when the tween has ended.
#include <string>

#include "platform/log/log.h"
#include "platform/tween/tween.h"
#include "platform/tween/tween_system.h"

namespace plat {

using detail::TweenCore;
using detail::TweenKind;

namespace {

// The result of one lookup. It tests true only when the tween itself was found, so a true result
// also guarantees a system.
struct Found {
  TweenSystem* system = nullptr;
  TweenCore* core = nullptr;
  explicit operator bool() const { return core != nullptr; }
};

// Without a current tween system both pointers stay null, and callers treat that like an ended
// tween.
Found Find(const TweenHandle& h) {
  Found f;
  f.system = TweenSystem::Find();
  if (f.system) f.core = f.system->Resolve(h);
  return f;
}

// Settings that change when or how long a tween plays hold only before it starts.
bool Settable(const TweenCore& core, const char* what) {
  // Once nested, a tween's delay and loops are already summed into its item's span, so a later
  // change would no longer match the timeline.
  if (core.Has(detail::kStarted) || core.Has(detail::kNested)) {
    Log::Warning(std::string("Tween ") + what + " is set before the tween starts or goes into a sequence");
    return false;
  }
  return true;
}

// The complement is computed as an int, so it is cast back to the width of the flags.
void SetFlag(TweenCore& core, uint16_t flag, bool on) {
  if (on) core.flags |= flag;
  else core.flags &= static_cast<uint16_t>(~flag);
}

}  // namespace

bool TweenHandle::IsActive() const { return static_cast<bool>(Find(*this)); }

float TweenHandle::Elapsed() const {
  const Found f = Find(*this);
  return f ? static_cast<float>(f.core->elapsed) : 0.0f;
}

float TweenHandle::Duration() const {
  const Found f = Find(*this);
  // Until a speed-based tween starts, its duration field still holds a speed, so 0 is returned
  // instead.
  if (!f || (f.core->Has(detail::kSpeedBased) && !f.core->Has(detail::kStarted))) return 0.0f;
  return static_cast<float>(f.core->duration);
}

void TweenHandle::Kill(bool complete) const {
  if (TweenSystem* system = TweenSystem::Find()) system->Kill(*this, complete);
}

namespace detail {

void SetEase(const TweenHandle& h, Ease ease) {
  if (Found f = Find(h)) {
    f.core->ease = ease;
    // The curve is kept twice: a plain pointer in the core for reading and the owning pointer in
    // the extra. Both must change together, or the core would point at a released curve.
    f.core->curve = nullptr;
    f.system->ExtraOf(h).curve.reset();
  }
}

void SetEase(const TweenHandle& h, std::shared_ptr<const AnimationCurve> curve) {
  if (Found f = Find(h)) {
    // The plain pointer is taken first, because the move below empties `curve`.
    f.core->curve = curve.get();
    f.system->ExtraOf(h).curve = std::move(curve);
  }
}

void SetDelay(const TweenHandle& h, float seconds) {
  if (Found f = Find(h); f && Settable(*f.core, "delay")) {
    f.core->delay = seconds > 0 ? seconds : 0;  // also turns NaN into 0
    // The countdown restarts from the full new delay, even if part of the old one had already
    // passed.
    f.core->delay_left = f.core->delay;
  }
}

void SetLoops(const TweenHandle& h, int loops, LoopType type) {
  if (Found f = Find(h); f && Settable(*f.core, "loops")) {
    // -3 becomes -1, 0 becomes 1 and 4 stays 4, so the stored count is either -1 or at least 1.
    f.core->loops = loops < 0 ? -1 : (loops == 0 ? 1 : loops);
    f.core->loop_type = type;
  }
}

void SetId(const TweenHandle& h, TweenId id) {
  if (Found f = Find(h)) f.system->ExtraOf(h).id = std::move(id);
}

void SetTarget(const TweenHandle& h, Object* target) {
  if (Found f = Find(h)) {
    f.core->target = target;
    // The flag records that a target was set, separately from the pointer; passing null clears
    // both.
    SetFlag(*f.core, kHasTarget, target != nullptr);
  }
}

void SetIgnoreTimeScale(const TweenHandle& h, bool ignore) {
  if (Found f = Find(h)) SetFlag(*f.core, kIgnoreTimeScale, ignore);
}

// Only the flag changes here; the number given as the duration is kept and read as a speed.
void SetSpeedBased(const TweenHandle& h, bool speed_based) {
  Found f = Find(h);
  if (!f || !Settable(*f.core, "speed")) return;
  if (f.core->kind == TweenKind::Sequence) {
    Log::Warning("A sequence has no speed; it keeps its duration");
    return;
  }
  SetFlag(*f.core, kSpeedBased, speed_based);
}

void SetRelative(const TweenHandle& h, bool relative) {
  Found f = Find(h);
  if (!f || !Settable(*f.core, "relative end")) return;
  if (f.core->kind == TweenKind::Sequence) {
    Log::Warning("A sequence has no end value of its own to make relative");
    return;
  }
  SetFlag(*f.core, kRelative, relative);
}

// Replaces the earlier callback of that kind; an empty function removes it.
void SetCallback(const TweenHandle& h, Callback which, std::function<void()> fn) {
  Found f = Find(h);
  if (!f) return;
  TweenExtra& extra = f.system->ExtraOf(h);
  switch (which) {
    case Callback::Start: extra.on_start = std::move(fn); break;
    case Callback::Update:
      // The flag lets playback skip the callback without looking at the extra. It is set before
      // the move, after which `fn` can no longer be tested.
      SetFlag(*f.core, kHasOnUpdate, static_cast<bool>(fn));
      extra.on_update = std::move(fn);
      break;
    case Callback::Complete: extra.on_complete = std::move(fn); break;
    case Callback::Kill: extra.on_kill = std::move(fn); break;
  }
}

}  // namespace detail

// A refused tween is only logged and the chain goes on, so later elements are placed as if it had
// never been added.
Sequence& Sequence::Append(const TweenHandle& tween) {
  if (TweenSystem* s = TweenSystem::Find()) s->AddToSequence(*this, tween, TweenSystem::Placement::Append, 0);
  return *this;
}

Sequence& Sequence::Join(const TweenHandle& tween) {
  if (TweenSystem* s = TweenSystem::Find()) s->AddToSequence(*this, tween, TweenSystem::Placement::Join, 0);
  return *this;
}

// A negative or NaN time places the tween at the start of the timeline.
Sequence& Sequence::Insert(float seconds, const TweenHandle& tween) {
  if (TweenSystem* s = TweenSystem::Find()) s->AddToSequence(*this, tween, TweenSystem::Placement::At, seconds);
  return *this;
}

// Adds no element, so a following Join still refers to the element before the interval.
Sequence& Sequence::AppendInterval(float seconds) {
  if (TweenSystem* s = TweenSystem::Find()) s->ExtendSequence(*this, seconds);
  return *this;
}

Sequence& Sequence::AppendCallback(std::function<void()> fn) {
  if (TweenSystem* s = TweenSystem::Find())
    s->AddCallbackToSequence(*this, TweenSystem::Placement::Append, 0, std::move(fn));
  return *this;
}

// A time past the current end also moves the end there, so the callback is still reached.
Sequence& Sequence::InsertCallback(float seconds, std::function<void()> fn) {
  if (TweenSystem* s = TweenSystem::Find())
    s->AddCallbackToSequence(*this, TweenSystem::Placement::At, seconds, std::move(fn));
  return *this;
}

}  // namespace plat
