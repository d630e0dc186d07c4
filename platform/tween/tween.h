#pragma once
// Handles to tweens. A handle is two numbers (slot and serial) and never owns
// or points at the tween: once the tween has ended every call on the handle
// is a safe no-op and every query answers as for a finished tween.
//
//   plat::Tweens::Move(box.transform(), slot_position, 0.7f)
//       .SetEase(plat::Ease::Linear)
//       .SetDelay(0.15f)
//       .OnComplete([this] { Land(); });
//
// Settings apply before the tween starts playing (after its delay); the ease
// and the callbacks can change at any time.
#include <cstdint>
#include <functional>
#include <memory>

#include "platform/tween/animation_curve.h"
#include "platform/tween/ease.h"
#include "platform/tween/tween_id.h"

namespace plat {

class Object;

enum class LoopType : uint8_t {
  Restart,  // every loop plays from the start values again
  Yoyo,     // every second loop plays backwards, mirrored in time
};

class TweenHandle {
 public:
  TweenHandle() = default;

  // Waiting for its delay or playing; false once killed or finished.
  bool IsActive() const;
  // Seconds played since its delay ended, over all loops.
  float Elapsed() const;
  // Seconds of one loop; a speed-based tween knows it once it has started.
  float Duration() const;

  // Ends the tween. Without completion it stays where it is and fires OnKill
  // only; with completion it first jumps to its end values, firing OnStart (if
  // it had not started), OnUpdate and OnComplete, then fires OnKill.
  void Kill(bool complete = false) const;
  void Complete() const { Kill(true); }

  bool operator==(const TweenHandle&) const = default;

 protected:
  TweenHandle(uint32_t slot, uint32_t serial) : slot_(slot), serial_(serial) {}

 private:
  friend class TweenSystem;
  uint32_t slot_ = 0;
  uint32_t serial_ = 0;  // 0: never a tween
};

namespace detail {
void SetEase(const TweenHandle& h, Ease ease);
void SetEase(const TweenHandle& h, std::shared_ptr<const AnimationCurve> curve);
void SetDelay(const TweenHandle& h, float seconds);
void SetLoops(const TweenHandle& h, int loops, LoopType type);
void SetId(const TweenHandle& h, TweenId id);
void SetTarget(const TweenHandle& h, Object* target);
void SetIgnoreTimeScale(const TweenHandle& h, bool ignore);
void SetSpeedBased(const TweenHandle& h, bool speed_based);
void SetRelative(const TweenHandle& h, bool relative);
enum class Callback : uint8_t { Start, Update, Complete, Kill };
void SetCallback(const TweenHandle& h, Callback which, std::function<void()> fn);
}  // namespace detail

// The settings shared by tweens and sequences; each returns the handle for chaining.
template <typename Self>
class BasicTween : public TweenHandle {
 public:
  BasicTween() = default;

  Self& SetEase(Ease ease) {
    detail::SetEase(*this, ease);
    return self();
  }
  // A keyed curve over [0, 1] in place of the ease.
  Self& SetEase(AnimationCurve curve) {
    detail::SetEase(*this, std::make_shared<const AnimationCurve>(std::move(curve)));
    return self();
  }
  Self& SetEase(std::shared_ptr<const AnimationCurve> curve) {
    detail::SetEase(*this, std::move(curve));
    return self();
  }
  // Seconds before it starts; waited once, not per loop.
  Self& SetDelay(float seconds) {
    detail::SetDelay(*this, seconds);
    return self();
  }
  // Number of plays; -1 (any negative) plays forever, 0 is taken as 1.
  Self& SetLoops(int loops, LoopType type = LoopType::Restart) {
    detail::SetLoops(*this, loops, type);
    return self();
  }
  Self& SetId(TweenId id) {
    detail::SetId(*this, std::move(id));
    return self();
  }
  // The object it belongs to: killed with Tweens::Kill(target), and ended
  // without touching anything once that object is destroyed.
  Self& SetTarget(Object& target) {
    detail::SetTarget(*this, &target);
    return self();
  }
  // Advance on real time, unaffected by the time scale (and so by a pause at scale 0).
  Self& SetIgnoreTimeScale(bool ignore = true) {
    detail::SetIgnoreTimeScale(*this, ignore);
    return self();
  }
  // The duration given at creation is a speed in units per second.
  Self& SetSpeedBased(bool speed_based = true) {
    detail::SetSpeedBased(*this, speed_based);
    return self();
  }
  // The end value given at creation is an offset from the start value.
  Self& SetRelative(bool relative = true) {
    detail::SetRelative(*this, relative);
    return self();
  }

  // Once, when it starts playing after its delay.
  Self& OnStart(std::function<void()> fn) { return On(detail::Callback::Start, std::move(fn)); }
  // After its values were set, every frame it plays.
  Self& OnUpdate(std::function<void()> fn) { return On(detail::Callback::Update, std::move(fn)); }
  // Once, when it reaches its end (for a tween that loops forever, only when completed).
  Self& OnComplete(std::function<void()> fn) { return On(detail::Callback::Complete, std::move(fn)); }
  // Once, when it ends for any reason but the destruction of its target.
  Self& OnKill(std::function<void()> fn) { return On(detail::Callback::Kill, std::move(fn)); }

 protected:
  BasicTween(uint32_t slot, uint32_t serial) : TweenHandle(slot, serial) {}

 private:
  Self& self() { return static_cast<Self&>(*this); }
  Self& On(detail::Callback which, std::function<void()> fn) {
    detail::SetCallback(*this, which, std::move(fn));
    return self();
  }
};

class Tween final : public BasicTween<Tween> {
 public:
  Tween() = default;

 private:
  friend class TweenSystem;
  Tween(uint32_t slot, uint32_t serial) : BasicTween(slot, serial) {}
};

// A timeline of tweens and callbacks, itself played like one tween. Build it
// before it starts; the tweens put into it belong to it from then on (their
// own handles still answer queries, but kills go through the sequence).
class Sequence final : public BasicTween<Sequence> {
 public:
  Sequence() = default;

  // At the current end of the timeline.
  Sequence& Append(const TweenHandle& tween);
  // At the start of the element added last, playing together with it.
  Sequence& Join(const TweenHandle& tween);
  // At `seconds` from the start; the end grows when the tween reaches past it.
  Sequence& Insert(float seconds, const TweenHandle& tween);
  Sequence& AppendInterval(float seconds);
  Sequence& AppendCallback(std::function<void()> fn);
  Sequence& InsertCallback(float seconds, std::function<void()> fn);

 private:
  friend class TweenSystem;
  Sequence(uint32_t slot, uint32_t serial) : BasicTween(slot, serial) {}
};

}  // namespace plat
