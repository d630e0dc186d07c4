// Playing tweens: the frame pass, and for one tween starting it, mapping its
// elapsed time to an eased factor, writing its values, calling back and
// ending it.
#include <algorithm>
#include <cmath>

#include "platform/log/log.h"
#include "platform/math/quaternion.h"
#include "platform/time/time.h"
#include "platform/tween/tween_system.h"
#include "platform/tween/tween_timing.h"

namespace plat {

using detail::TweenCore;
using detail::TweenExtra;
using detail::TweenKind;
using detail::TweenPhase;

namespace {

using detail::TotalPlay;

Vec3 Xyz(Vec4 v) { return {v.x, v.y, v.z}; }
Vec4 Wide(Vec3 v) { return {v.x, v.y, v.z, 0}; }
Quat AsQuat(Vec4 v) { return {v.x, v.y, v.z, v.w}; }
Vec4 Wide(Quat q) { return {q.x, q.y, q.z, q.w}; }
Vec4 Wide(Color c) { return {c.r, c.g, c.b, c.a}; }
// The factor isn't clamped, so an overshooting ease goes past the end: from 2 to 10 at 1.1 gives
// 10.8.
Vec4 Lerp(Vec4 a, Vec4 b, float t) {
  return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.z + (b.z - a.z) * t, a.w + (b.w - a.w) * t};
}
float Length(Vec4 v) { return std::sqrt(v.x * v.x + v.y * v.y + v.z * v.z + v.w * v.w); }

// Overshooting eases carry a turn past its end rather than stopping at it.
Quat SlerpUnclamped(Quat a, Quat b, float t) {
  float cosom = Quat::Dot(a, b);
  // A quaternion and its negation are the same rotation. Flipping one when the dot product is
  // negative makes the turn take the shorter way round.
  if (cosom < 0) {
    b = {-b.x, -b.y, -b.z, -b.w};
    cosom = -cosom;
  }
  float s0 = 1 - t, s1 = t;
  // For nearly equal rotations sin(omega) comes close to 0 and the divisions lose their meaning,
  // so the plain linear weights from above stay. Normalizing the result makes up for the length
  // they lose.
  if (cosom < 0.9995f) {
    const float omega = std::acos(cosom);
    const float sinom = std::sin(omega);
    s0 = std::sin((1 - t) * omega) / sinom;
    s1 = std::sin(t * omega) / sinom;
  }
  return Quat{s0 * a.x + s1 * b.x, s0 * a.y + s1 * b.y, s0 * a.z + s1 * b.z, s0 * a.w + s1 * b.w}.Normalized();
}

// Height above the straight line of a jump: `count` parabolic hops of
// height `power` spread over the travel.
float JumpHeight(const TweenCore& core, float factor) {
  // Outside the open range 0 to 1 there is no hop, so an ease that overshoots slides along the
  // straight line instead of starting another arc.
  if (core.jump_count <= 0 || factor <= 0 || factor >= 1) return 0;
  const float hops = factor * static_cast<float>(core.jump_count);
  // The fraction of the current hop drives a parabola that is 0 at both ends and peaks at `power`.
  // With two hops of height 3, factor 0.25 gives phase 0.5 and height 3, and factor 0.5 gives
  // phase 0 and height 0, the landing between them.
  const float phase = hops - std::floor(hops);
  return 4.0f * core.jump_power * phase * (1.0f - phase);
}

bool IsRotation(TweenKind kind) { return kind == TweenKind::Rotation || kind == TweenKind::LocalRotation; }

template <typename T>
void Call(const detail::TweenSetter& setter, T value) {
  // The setter is called only if it holds exactly a function of T. Another alternative, or an
  // empty function, makes this do nothing.
  if (auto* fn = std::get_if<std::function<void(T)>>(&setter); fn && *fn) (*fn)(value);
}

}  // namespace

void TweenSystem::AfterUpdate() {
  const int64_t frame = time_.frame_count;
  const double scaled = time_.delta_time;
  const double unscaled = time_.unscaled_delta_time;
  // Tweens made by callbacks during this pass join the end of the list and wait for the next frame.
  const size_t count = active_.size();
  for (size_t i = 0; i < count; ++i) {
    const uint32_t slot = active_[i];
    TweenCore& core = cores_[slot];
    // Dead tweens stay listed until compaction, and nested ones are moved by their sequence, so
    // advancing them here would move them twice.
    if (core.phase == TweenPhase::Dead || core.created_frame == frame || core.Has(detail::kNested)) continue;
    const double step = core.Has(detail::kIgnoreTimeScale) ? unscaled : scaled;
    // Callbacks are guarded where they are called; this catches a throwing setter of the quick path.
    detail::Guarded("setter", [&] {
      if (!PlayWithinLoop(slot, core, step)) Advance(slot, step);
    });
  }
  // Compaction waits until the loop is over because it shifts entries of active_, which the
  // indexes above rely on.
  if (compact_) Compact();
}

// Most frames of most tweens stay inside one loop: no loop arithmetic, no
// end to reach. False when this frame needs the full step.
inline bool TweenSystem::PlayWithinLoop(uint32_t slot, TweenCore& core, double step) {
  // Nothing is stored before the checks pass, so on false Advance can take the same step from
  // unchanged state. With a duration of 0.5, going from 0.48 by 0.016 stays here at 0.496; the
  // next step would reach 0.512 and goes to Advance.
  const double local = core.loop_local + step;
  if (core.phase != TweenPhase::Playing || !core.Has(detail::kStarted) || core.kind == TweenKind::Sequence ||
      !(local < core.duration) || (core.Has(detail::kHasTarget) && !core.target))
    return false;
  // Both clocks move together, because GotoTween works out loop_local afresh from elapsed when the
  // next full step comes.
  core.loop_local = local;
  core.elapsed += step;
  float t = static_cast<float>(local * core.inv_duration);
  if (core.backward) t = 1.0f - t;
  const float f = detail::EaseAt(core, t);
  if (core.kind == TweenKind::Float) {
    // The commonest tween, written without the general dispatch.
    if (auto* set = std::get_if<std::function<void(float)>>(&core.setter); set && *set)
      (*set)(core.from.x + (core.to.x - core.from.x) * f);
  } else if (!Apply(core, f)) {
    // The transform is gone. The frame still counts as handled: false would make the caller run
    // Advance on a tween that was just dropped.
    Drop(slot);
    return true;
  }
  // A setter may end its own tween (by killing everything on an object, say).
  if (core.Has(detail::kHasOnUpdate) && Alive(slot)) Fire(slot, &TweenExtra::on_update);
  return true;
}

void TweenSystem::Advance(uint32_t slot, double step) {
  TweenCore& core = cores_[slot];
  if (core.phase == TweenPhase::Delaying) {
    // Goto makes this check too, but a tween still waiting returns before it gets there.
    if (core.Has(detail::kHasTarget) && !core.target) return Drop(slot);
    core.delay_left -= step;
    if (core.delay_left > 0) return;
    // With 0.010 s of delay left and a step of 0.016 s, the tween plays its first 0.006 s in this
    // frame.
    step = -core.delay_left;  // what is left of this frame after the delay plays on
    core.delay_left = 0;
    core.phase = TweenPhase::Playing;
  }
  // By now on_complete has run, inside Goto, so on_kill follows it. A callback that ended the
  // tween makes Goto return false, and there is nothing left to end.
  if (Goto(slot, core.elapsed + step) && core.Has(detail::kCompleted)) End(slot, true);
}

bool TweenSystem::Goto(uint32_t slot, double elapsed) {
  TweenCore& core = cores_[slot];
  // The flag tells a tween whose target died from one that never had a target; both have a null
  // `target`.
  if (core.Has(detail::kHasTarget) && !core.target) {
    Drop(slot);
    return false;
  }
  return core.kind == TweenKind::Sequence ? GotoSequence(slot, elapsed) : GotoTween(slot, elapsed);
}

bool TweenSystem::GotoTween(uint32_t slot, double elapsed) {
  TweenCore& core = cores_[slot];
  if (!core.Has(detail::kStarted) && !Start(slot)) return false;
  // Read after Start, which turns the speed of a speed-based tween into its real duration.
  const double total = TotalPlay(core);
  const double d = core.duration;
  core.elapsed = std::clamp(elapsed, 0.0, total);
  // The place in the loop it falls in, mirrored on the backward passes of a yoyo.
  int64_t loop = detail::LoopAt(core, core.elapsed);
  // The very end needs its own case, since dividing by the duration would land on the start of a
  // loop that doesn't exist. With three loops of 2 s, elapsed 5 is loop 2 at 1 s, while elapsed 6
  // is held at loop 2 with the full 2 s.
  core.loop_local = d;
  if (core.elapsed < total) core.loop_local = std::clamp(core.elapsed - static_cast<double>(loop) * d, 0.0, d);
  else if (core.loops > 0) loop = core.loops - 1;
  core.backward = detail::Backward(core, loop);
  // Without a duration a loop is at its end at once, which also avoids dividing by zero.
  double t = d > 0 ? core.loop_local / d : 1.0;
  if (core.backward) t = 1.0 - t;
  if (!Apply(core, detail::EaseAt(core, static_cast<float>(t)))) {
    Drop(slot);
    return false;
  }
  // The setter may have killed this tween, so Alive is asked before on_update may run. The flag in
  // the core saves a look at the extra when there is no such callback.
  if (!Alive(slot) || (core.Has(detail::kHasOnUpdate) && !Fire(slot, &TweenExtra::on_update))) return false;
  return MarkEnd(slot);
}

bool TweenSystem::MarkEnd(uint32_t slot) {
  TweenCore& core = cores_[slot];
  if (core.elapsed < TotalPlay(core)) {
    // Moving back from the end clears the mark, so reaching the end again calls on_complete again.
    core.flags &= static_cast<uint16_t>(~detail::kCompleted);
    return true;
  }
  if (core.Has(detail::kCompleted)) return true;
  // Set before the callback runs, so a move to the end made from inside it doesn't call it a
  // second time.
  core.flags |= detail::kCompleted;
  return Fire(slot, &TweenExtra::on_complete);
}

bool TweenSystem::Start(uint32_t slot) {
  TweenCore& core = cores_[slot];
  // Set first, so the start values are captured once even if a getter or on_start moves this
  // tween.
  core.flags |= detail::kStarted;
  if (core.kind == TweenKind::Sequence) {
    extras_[slot].fresh_pass = true;
    extras_[slot].shown_loop = 0;
  } else {
    CaptureStartValues(slot);
    // The getter is game code and may have killed the tween.
    if (!Alive(slot)) return false;
    // This has to follow the capture, because until then `duration` may still hold a speed.
    // PlayWithinLoop relies on this value, which is why it turns away tweens that haven't started.
    core.inv_duration = core.duration > 0 ? 1.0 / core.duration : 0.0;
  }
  return Fire(slot, &TweenExtra::on_start);
}

void TweenSystem::CaptureStartValues(uint32_t slot) {
  TweenCore& core = cores_[slot];
  const detail::TweenGetter& getter = extras_[slot].getter;
  // May be null if the transform died. The start value then stays as it was, and Apply reports the
  // loss.
  Transform* transform = core.transform.Get();
  switch (core.kind) {
    case TweenKind::Float:
      if (auto* get = std::get_if<std::function<float()>>(&getter); get && *get)
        detail::Guarded("getter", [&] { core.from = {(*get)(), 0, 0, 0}; });
      break;
    case TweenKind::Vector2:
      if (auto* get = std::get_if<std::function<Vec2()>>(&getter); get && *get)
        detail::Guarded("getter", [&] {
          const Vec2 v = (*get)();
          core.from = {v.x, v.y, 0, 0};
        });
      break;
    case TweenKind::Vector3:
      if (auto* get = std::get_if<std::function<Vec3()>>(&getter); get && *get)
        detail::Guarded("getter", [&] { core.from = Wide((*get)()); });
      break;
    case TweenKind::Colour:
      if (auto* get = std::get_if<std::function<Color()>>(&getter); get && *get)
        detail::Guarded("getter", [&] { core.from = Wide((*get)()); });
      break;
    case TweenKind::Position:
    case TweenKind::Jump:
      if (transform) core.from = Wide(transform->position());
      break;
    case TweenKind::LocalPosition:
      if (transform) core.from = Wide(transform->localPosition());
      break;
    case TweenKind::LocalScale:
      if (transform) core.from = Wide(transform->localScale());
      break;
    case TweenKind::Rotation:
    case TweenKind::LocalRotation: {
      if (!transform) break;
      const Quat now = core.kind == TweenKind::Rotation ? transform->rotation() : transform->localRotation();
      // Relative turns add Euler angles, so they can go past half a turn;
      // absolute ones take the shortest way to the end orientation.
      if (core.Has(detail::kRelative)) core.from = Wide(now.EulerAngles());
      else {
        // Until here `to` holds Euler angles; afterwards both ends are quaternions. A second run
        // would read the quaternion as angles, so this depends on Start running once.
        core.from = Wide(now);
        core.to = Wide(Quat::Euler(Xyz(core.to)));
      }
      break;
    }
    case TweenKind::Sequence: break;
  }
  // Turns the offset into an end value: from 3 with an offset of 5 ends at 8. Relative rotations
  // keep their offset, as Apply adds a share of it to the start angles.
  if (core.Has(detail::kRelative) && !IsRotation(core.kind))
    core.to = {core.from.x + core.to.x, core.from.y + core.to.y, core.from.z + core.to.z, core.from.w + core.to.w};
  // Comes after the relative end is resolved, since the distance is measured between the final
  // values. A distance of 10 at speed 4 lasts 2.5 s.
  if (core.Has(detail::kSpeedBased)) {
    const double speed = core.duration;
    double distance;
    // A relative turn is measured by the length of its offset, so (0, 720, 0) counts as 720, where
    // the angle between the two orientations would miss the full turns.
    if (IsRotation(core.kind))
      distance = core.Has(detail::kRelative) ? Xyz(core.to).Length() : Quat::Angle(AsQuat(core.from), AsQuat(core.to));
    else
      distance = Length({core.to.x - core.from.x, core.to.y - core.from.y, core.to.z - core.from.z,
                         core.to.w - core.from.w});
    if (speed > 0) {
      core.duration = distance / speed;
    } else {
      // With no distance to cover, ending at once is the right result, so only a tween that had
      // somewhere to go is reported.
      if (distance > 0) Log::Warning("A speed-based tween without a speed ends at once");
      core.duration = 0;
    }
  }
}

// Value kinds go through their setter and report true even if it is empty or throws. Transform
// kinds report false when their transform is gone, which the callers answer with Drop.
bool TweenSystem::Apply(TweenCore& core, float f) {
  switch (core.kind) {
    case TweenKind::Float:
      detail::Guarded("setter", [&] { Call<float>(core.setter, core.from.x + (core.to.x - core.from.x) * f); });
      return true;
    case TweenKind::Vector2: {
      const Vec4 v = Lerp(core.from, core.to, f);
      detail::Guarded("setter", [&] { Call<Vec2>(core.setter, {v.x, v.y}); });
      return true;
    }
    case TweenKind::Vector3:
      detail::Guarded("setter", [&] { Call<Vec3>(core.setter, Xyz(Lerp(core.from, core.to, f))); });
      return true;
    case TweenKind::Colour: {
      const Vec4 v = Lerp(core.from, core.to, f);
      detail::Guarded("setter", [&] { Call<Color>(core.setter, {v.x, v.y, v.z, v.w}); });
      return true;
    }
    case TweenKind::Sequence: return true;
    default: break;
  }
  Transform* transform = core.transform.Get();
  if (!transform) return false;
  switch (core.kind) {
    case TweenKind::Position: transform->SetPosition(Xyz(Lerp(core.from, core.to, f))); break;
    case TweenKind::LocalPosition: transform->SetLocalPosition(Xyz(Lerp(core.from, core.to, f))); break;
    case TweenKind::Jump: {
      Vec3 p = Xyz(Lerp(core.from, core.to, f));
      p.y += JumpHeight(core, f);
      transform->SetPosition(p);
      break;
    }
    case TweenKind::LocalScale: transform->SetLocalScale(Xyz(Lerp(core.from, core.to, f))); break;
    case TweenKind::Rotation:
    case TweenKind::LocalRotation: {
      // Scaling the angles keeps whole turns: an offset of 720 is at 360 halfway through. The
      // quaternion path can't express that.
      const Quat q = core.Has(detail::kRelative) ? Quat::Euler(Xyz(core.from) + Xyz(core.to) * f)
                                                 : SlerpUnclamped(AsQuat(core.from), AsQuat(core.to), f);
      if (core.kind == TweenKind::Rotation) transform->SetRotation(q);
      else transform->SetLocalRotation(q);
      break;
    }
    default: break;
  }
  return true;
}

bool TweenSystem::Fire(uint32_t slot, std::function<void()> TweenExtra::*which) {
  std::function<void()>& stored = extras_[slot].*which;
  // Every way out reports whether the tween still lives, so callers can return this result
  // directly.
  if (!stored || silent_ > 0) return Alive(slot);
  // Called from a local, so a callback that replaces itself does not destroy the running code.
  std::function<void()> fn = std::move(stored);
  // A moved-from std::function may hold anything, so it is emptied to make the test after the call
  // reliable. While the callback runs, firing it again does nothing.
  stored = nullptr;
  detail::Guarded("callback", fn);
  // Still empty means the callback wasn't replaced while it ran, so it goes back for the next
  // time.
  if (!stored) stored = std::move(fn);
  return Alive(slot);
}

void TweenSystem::Drop(uint32_t slot) {
  TweenCore& core = cores_[slot];
  // A nested tween isn't marked dead, because its slot belongs to the sequence. The inert mark
  // also keeps End from calling its on_kill later.
  if (core.Has(detail::kNested)) core.flags |= detail::kInert;
  else End(slot, false);
}

void TweenSystem::End(uint32_t slot, bool notify) {
  TweenCore& core = cores_[slot];
  if (core.phase == TweenPhase::Dead) return;
  // Marked dead before any callback, so an on_kill that kills this tween again returns at the
  // check above. The slot itself stays intact until Compact, so references held further up the
  // call chain remain valid.
  core.phase = TweenPhase::Dead;
  compact_ = true;
  // Nested tweens end first, so their on_kill runs before that of the sequence.
  for (const detail::SequenceItem& item : extras_[slot].items)
    if (item.child != detail::kNoSlot) End(item.child, notify && !cores_[item.child].Has(detail::kInert));
  if (notify) Fire(slot, &TweenExtra::on_kill);
}

// Moves the tween to its end and calls back, but doesn't end it; the kill functions call End
// afterwards.
void TweenSystem::CompleteNow(uint32_t slot) {
  TweenCore& core = cores_[slot];
  if (core.phase == TweenPhase::Dead || core.Has(detail::kCompleting)) return;
  core.flags |= detail::kCompleting;
  if (core.phase == TweenPhase::Delaying) {
    core.delay_left = 0;
    core.phase = TweenPhase::Playing;
  }
  double end = TotalPlay(core);
  if (core.loops < 0) {
    // Looping forever: the end of the forward pass it is in, or of the next one.
    int64_t loop = detail::LoopAt(core, core.elapsed);
    // For an endless yoyo of 1 s loops, elapsed 2.3 is in forward loop 2 and goes to 3. Elapsed
    // 1.4 is on the way back in loop 1, so the loop moves on to 2 and the target is again 3.
    if (detail::Backward(core, loop)) ++loop;
    end = static_cast<double>(loop + 1) * core.duration;
  }
  // MarkEnd has already called on_complete if the move reached the total. This covers a move that
  // stops short of it, as with endless loops.
  if (Goto(slot, end) && !core.Has(detail::kCompleted)) {
    core.flags |= detail::kCompleted;
    Fire(slot, &TweenExtra::on_complete);
  }
  core.flags &= static_cast<uint16_t>(~detail::kCompleting);
}

}  // namespace plat
