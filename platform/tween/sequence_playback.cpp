// Playing a sequence: moving its playhead loop by loop and, between two
// playhead positions, putting each nested tween where the timeline says and
// calling each callback that the playhead passed.
#include <algorithm>
#include <cmath>
#include <limits>

#include "platform/log/log.h"
#include "platform/tween/tween_system.h"
#include "platform/tween/tween_timing.h"

namespace plat {

using detail::SequenceItem;
using detail::TweenCore;
using detail::TweenExtra;
using detail::TweenPhase;

namespace {

// Timeline position at `local` seconds into `loop`, after the ease. The two
// ends are exact, so callbacks standing there are always reached.
double Position(const TweenCore& core, double local, int64_t loop) {
  // The mirroring comes before the ease, so a backward loop retraces the same eased path. With a
  // duration of 4 and a linear ease, local 1 gives 1 forward and 3 backward. An overshooting ease
  // is clamped to the timeline.
  const double d = core.duration;
  double u = std::clamp(local / d, 0.0, 1.0);
  if (detail::Backward(core, loop)) u = 1.0 - u;
  if (u <= 0.0) return 0.0;
  if (u >= 1.0) return d;
  return std::clamp(static_cast<double>(detail::EaseAt(core, static_cast<float>(u))), 0.0, 1.0) * d;
}

}  // namespace

// Moves the playhead to `elapsed` by sweeping each loop in between, forward or backward. False
// means that the sequence could not start or ended on the way, so the slot must not be touched
// further.
bool TweenSystem::GotoSequence(uint32_t slot, double elapsed) {
  TweenCore& core = cores_[slot];
  TweenExtra& extra = extras_[slot];
  if (!core.Has(detail::kStarted) && !Start(slot)) return false;
  const double total = detail::TotalPlay(core);
  const double target = std::clamp(elapsed, 0.0, total);
  const double d = core.duration;
  // Position divides by the duration, so an empty timeline is handled without it.
  if (!(d > 0)) {
    // Everything stands at time 0.
    if (!Sweep(slot, 0, 0)) return false;
  } else {
    // The walk starts from the loop the nested tweens were last placed in, with local measured
    // inside that loop.
    int64_t loop = extra.shown_loop;
    double local = std::clamp(core.elapsed - static_cast<double>(loop) * d, 0.0, d);
    const int64_t target_loop = detail::LoopAt(core, target);
    const double target_local =
        target >= total ? d : std::clamp(target - static_cast<double>(target_loop) * d, 0.0, d);
    // Loops are finished one at a time so that a long frame skips no callbacks. With a duration of
    // 2, going from 1.5 to 4.5 sweeps 1.5 to 2, then 0 to 2, then 0 to 0.5.
    while (loop < target_loop) {
      if (!Sweep(slot, Position(core, local, loop), Position(core, d, loop)) || !EnterLoop(slot, ++loop, true))
        return false;
      local = 0;
    }
    while (loop > target_loop) {
      if (!Sweep(slot, Position(core, local, loop), Position(core, 0, loop)) || !EnterLoop(slot, --loop, false))
        return false;
      local = d;
    }
    if (!Sweep(slot, Position(core, local, loop), Position(core, target_local, loop))) return false;
  }
  // Stored after the sweeps, so a callback on the timeline still reads the previous elapsed time,
  // while on_update reads the new one.
  core.elapsed = target;
  if (core.Has(detail::kHasOnUpdate) && !Fire(slot, &TweenExtra::on_update)) return false;
  return MarkEnd(slot);
}

bool TweenSystem::EnterLoop(uint32_t slot, int64_t loop, bool forward) {
  TweenExtra& extra = extras_[slot];
  extra.shown_loop = loop;
  // Yoyo passes meet at their ends; a restart jumps to the other end of the
  // timeline, putting nested tweens back without calling anything on the way.
  if (cores_[slot].loop_type == LoopType::Yoyo) return true;
  auto& items = extra.items;
  // A counter rather than a flag, so a nested sequence that rewinds in here cannot unmute the
  // outer one when it leaves.
  ++silent_;
  if (forward) {
    // Lets the next sweep fire callbacks standing exactly at 0, which it would otherwise count as
    // already passed.
    extra.fresh_pass = true;
    // Last to first, so when several tweens drive the same value, the earliest one has the final
    // say at the start. Going to the end below uses the opposite order for the same reason.
    for (auto it = items.rbegin(); it != items.rend(); ++it)
      if (it->child != detail::kNoSlot && it->reached) GotoNested(*it, 0);
  } else {
    for (SequenceItem& item : items)
      if (item.child != detail::kNoSlot && item.reached) GotoNested(item, item.span);
  }
  --silent_;
  return Alive(slot);
}

// Callbacks fire when the playhead arrives at them, not when it leaves. One at 1 fires on 0.5 to 1
// and not on 1 to 1.5; backward it fires on 1.5 to 1 and not on 1 to 0.5. A yoyo turning at the
// end therefore fires a callback there once.
bool TweenSystem::Sweep(uint32_t slot, double from, double to) {
  TweenExtra& extra = extras_[slot];
  const bool include_from = std::exchange(extra.fresh_pass, false);
  auto& items = extra.items;  // a started sequence takes no more items, so this stays put
  if (to >= from) {
    for (SequenceItem& item : items) {
      if (item.child == detail::kNoSlot) {
        const bool passed = (item.start > from || (include_from && item.start >= from)) && item.start <= to;
        if (passed && !FireItem(slot, item)) return false;
        continue;
      }
      if (to < item.start && !item.reached) continue;
      // The end is compared as it was summed, so a nested tween at the very end does reach its end.
      const double local = to >= item.start + item.span ? item.span : std::clamp(to - item.start, 0.0, item.span);
      // A tween that has not moved is left alone; setting a finished one again would overwrite a
      // later tween on the same value.
      if (item.reached && local == item.local) continue;
      GotoNested(item, local);
      // Moving a nested tween can run callbacks, and these may end this sequence.
      if (!Alive(slot)) return false;
    }
  } else {
    for (auto it = items.rbegin(); it != items.rend(); ++it) {
      SequenceItem& item = *it;
      if (item.child == detail::kNoSlot) {
        const bool passed = item.start < from && item.start >= to;
        if (passed && !FireItem(slot, item)) return false;
        continue;
      }
      // A tween the playhead has not reached yet has nothing to take back.
      if (!item.reached) continue;
      const double local = std::clamp(to - item.start, 0.0, item.span);
      if (local == item.local) continue;
      GotoNested(item, local);
      if (!Alive(slot)) return false;
    }
  }
  return true;
}

// Takes seconds from the item's start, with the child's delay included. With a delay of 0.5, local
// 0.8 puts the child at 0.3. The position is recorded even for a dead child, so Sweep sees it as
// placed.
void TweenSystem::GotoNested(SequenceItem& item, double local) {
  item.reached = true;
  item.local = local;
  TweenCore& child = cores_[item.child];
  if (child.phase == TweenPhase::Dead || child.Has(detail::kInert)) return;
  if (local >= item.span) {
    Goto(item.child, std::numeric_limits<double>::infinity());  // exactly its end
    return;
  }
  double elapsed = local - child.delay;
  if (elapsed < 0) {
    // Within its delay an unstarted child stays untouched, while one that is being rewound is held
    // at its start.
    if (!child.Has(detail::kStarted)) return;
    elapsed = 0;
  }
  Goto(item.child, elapsed);
}

// A muted or empty callback is skipped without failing. The callback may kill the sequence, hence
// the check afterwards.
bool TweenSystem::FireItem(uint32_t slot, SequenceItem& item) {
  if (item.callback && silent_ == 0) detail::Guarded("sequence callback", item.callback);
  return Alive(slot);
}

bool TweenSystem::AddToSequence(const Sequence& sequence, const TweenHandle& tween, Placement placement,
                                float seconds) {
  TweenCore* owner = Resolve(sequence);
  TweenCore* child = Resolve(tween);
  if (!owner || !child) {
    Log::Warning("A sequence takes only live tweens into a live sequence");
    return false;
  }
  if (owner->Has(detail::kStarted) || owner->Has(detail::kNested)) {
    Log::Error("A sequence is built before it starts and before it goes into another sequence");
    return false;
  }
  if (child == owner || child->Has(detail::kStarted) || child->Has(detail::kNested)) {
    Log::Error("Only a tween that has not started and is in no sequence can go into a sequence");
    return false;
  }
  // An endless child would give its item, and so the whole timeline, no end.
  if (child->loops < 0) {
    Log::Warning("A tween that loops forever plays once inside a sequence");
    child->loops = 1;
  }
  if (child->Has(detail::kSpeedBased)) {
    Log::Warning("A speed-based tween inside a sequence takes its speed as its duration");
    child->flags &= static_cast<uint16_t>(~detail::kSpeedBased);
  }
  // From here on the handle's setters refuse a new delay or loop count, which keeps the span
  // computed below valid.
  child->flags |= detail::kNested;
  compact_ = true;  // it leaves the list of tweens advanced on their own
  child->phase = TweenPhase::Playing;  // its delay becomes part of its place on the timeline
  child->delay_left = 0;

  TweenExtra& extra = ExtraOf(sequence);
  SequenceItem item;
  // Must be read before Insert, which moves both the end of the timeline and the last start.
  item.start = StartFor(*owner, extra, placement, seconds);
  item.span = child->delay + detail::TotalPlay(*child);
  item.child = tween.slot_;
  Insert(*owner, extra, std::move(item));
  return true;
}

// The item gets no child, which is how Sweep tells a callback from a tween.
void TweenSystem::AddCallbackToSequence(const Sequence& sequence, Placement placement, float seconds,
                                        std::function<void()> fn) {
  TweenCore* owner = Resolve(sequence);
  if (!owner) return;
  if (owner->Has(detail::kStarted) || owner->Has(detail::kNested)) {
    Log::Error("A sequence is built before it starts and before it goes into another sequence");
    return;
  }
  TweenExtra& extra = ExtraOf(sequence);
  SequenceItem item;
  item.start = StartFor(*owner, extra, placement, seconds);
  item.callback = std::move(fn);
  Insert(*owner, extra, std::move(item));
}

// Moves only the end. After a one-second tween and an interval of 0.5, Append lands at 1.5, but
// Join still lands at the tween's start. Zero, negative and NaN lengths change nothing.
void TweenSystem::ExtendSequence(const Sequence& sequence, float seconds) {
  TweenCore* owner = Resolve(sequence);
  if (!owner) return;
  if (owner->Has(detail::kStarted) || owner->Has(detail::kNested)) {
    Log::Error("A sequence is built before it starts and before it goes into another sequence");
    return;
  }
  if (seconds > 0) owner->duration += seconds;
}

double TweenSystem::StartFor(const TweenCore& owner, const TweenExtra& extra, Placement placement, float seconds) {
  switch (placement) {
    case Placement::Append: return owner.duration;
    case Placement::Join: return extra.last_start;
    case Placement::At: return seconds > 0 ? seconds : 0.0;  // also turns NaN into 0
  }
  return owner.duration;
}

// Keeps the items ordered by start, with equal starts in the order they were added, as the sweeps
// expect. The end only grows: inserting a span of 1 at 0.5 into a timeline of 2 leaves the end at
// 2, while a following Join goes to 0.5.
void TweenSystem::Insert(TweenCore& owner, TweenExtra& extra, SequenceItem item) {
  extra.last_start = item.start;
  owner.duration = std::max(owner.duration, item.start + item.span);
  auto at = std::upper_bound(extra.items.begin(), extra.items.end(), item.start,
                             [](double start, const SequenceItem& i) { return start < i.start; });
  extra.items.insert(at, std::move(item));
}

}  // namespace plat
