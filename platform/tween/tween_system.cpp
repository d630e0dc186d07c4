/*
 * Hands out slots for tweens, finds them by handle, target or id, and takes the slots back once
 * the tweens are dead. Each create call goes through Allocate, which picks a slot, gives it a
 * fresh serial and lists it in active_. A kill marks the tween dead and calls back, but slot and
 * list entry stay until Compact. That delay lets callbacks kill or make tweens while a pass is
 * still walking the list, and it is why the queries here skip dead entries. Nested tweens are
 * skipped too, as they live and die with their sequence.
 */
#include "platform/tween/tween_system.h"

#include <algorithm>

#include "platform/log/log.h"
#include "platform/world/world.h"

namespace plat {

using detail::TweenCore;
using detail::TweenExtra;
using detail::TweenKind;
using detail::TweenPhase;

namespace {
// Serials are unique for the whole run, across Worlds, so a handle kept past
// its World can never name a tween of a later one.
uint32_t g_next_serial = 0;
uint32_t NextSerial() {
  // On wrapping round, 0 is passed over because it marks a free slot and a handle that names
  // nothing.
  if (++g_next_serial == 0) ++g_next_serial;
  return g_next_serial;
}
}  // namespace

TweenSystem::TweenSystem() : time_(World::Current().time()) {}

// Tweens still alive when the World goes are dropped without callbacks: the
// objects they would call back into are already gone.
TweenSystem::~TweenSystem() = default;

TweenSystem& TweenSystem::Get() { return World::Current().System<TweenSystem>(); }

TweenSystem* TweenSystem::Find() {
  World* world = World::TryCurrent();
  return world ? world->FindSystem<TweenSystem>() : nullptr;
}

uint32_t TweenSystem::Allocate(TweenKind kind, float duration) {
  uint32_t slot;
  if (!free_.empty()) {
    slot = free_.back();
    free_.pop_back();
  } else {
    // Both stores grow together, so one slot number is valid in each.
    slot = cores_.Grow();
    extras_.Grow();
  }
  TweenCore& core = cores_[slot];
  core.serial = NextSerial();
  core.kind = kind;
  core.ease = kind == TweenKind::Sequence ? Ease::Linear : kDefaultEase;
  core.duration = duration > 0 ? duration : 0;  // also turns NaN into 0
  core.created_frame = time_.frame_count;
  // Appending keeps the list in creation order, which is the order AfterUpdate advances in.
  active_.push_back(slot);
  return slot;
}

void TweenSystem::Release(uint32_t slot) {
  for (const detail::SequenceItem& item : extras_[slot].items)
    if (item.child != detail::kNoSlot) Release(item.child);
  // The reset core has phase Delaying, not Dead, so Alive would report true for a free slot.
  // Serial 0 is what marks it as free.
  cores_[slot] = TweenCore{};
  extras_[slot] = TweenExtra{};
  free_.push_back(slot);
}

void TweenSystem::Compact() {
  compact_ = false;
  size_t kept = 0;
  for (uint32_t slot : active_) {
    const TweenCore& core = cores_[slot];
    // Nested: its sequence holds it now. Serial 0: released with its sequence just before.
    if (core.serial == 0 || core.Has(detail::kNested)) continue;
    if (core.phase == TweenPhase::Dead) {
      Release(slot);
      continue;
    }
    // Entries are shifted down in place and keep their order: 4, 7, 9 with 4 dead becomes 7, 9.
    active_[kept++] = slot;
  }
  active_.resize(kept);
}

Tween TweenSystem::CreateValue(TweenKind kind, detail::TweenGetter getter, detail::TweenSetter setter, Vec4 end,
                               float duration) {
  const uint32_t slot = Allocate(kind, duration);
  TweenCore& core = cores_[slot];
  core.to = end;
  core.setter = std::move(setter);
  // The getter is only stored here. It is read at the tween's start, so changes to the value
  // before then still count.
  extras_[slot].getter = std::move(getter);
  return Tween(slot, core.serial);
}

Tween TweenSystem::CreateTransform(TweenKind kind, Transform& transform, Vec4 end, float duration) {
  const uint32_t slot = Allocate(kind, duration);
  TweenCore& core = cores_[slot];
  core.to = end;
  core.transform = &transform;
  // The transform is also the target, so the tween is dropped when it dies, and a kill by that
  // object finds it.
  core.target = static_cast<Object*>(&transform);
  core.flags |= detail::kHasTarget;
  return Tween(slot, core.serial);
}

Sequence TweenSystem::CreateSequence() {
  const uint32_t slot = Allocate(TweenKind::Sequence, 0);
  return Sequence(slot, cores_[slot].serial);
}

TweenCore* TweenSystem::Resolve(const TweenHandle& h) {
  if (h.serial_ == 0 || h.slot_ >= cores_.size()) return nullptr;
  TweenCore& core = cores_[h.slot_];
  // Slots are reused, so the serial decides: a handle to slot 5 with serial 40 finds nothing once
  // the slot holds serial 41. A dead tween counts as gone even before its slot is released.
  return core.serial == h.serial_ && core.phase != TweenPhase::Dead ? &core : nullptr;
}

const TweenCore* TweenSystem::Resolve(const TweenHandle& h) const {
  return const_cast<TweenSystem*>(this)->Resolve(h);
}

void TweenSystem::Kill(const TweenHandle& h, bool complete) {
  TweenCore* core = Resolve(h);
  if (!core) return;
  if (core->Has(detail::kNested)) {
    Log::Warning("A tween inside a sequence is killed with its sequence");
    return;
  }
  if (complete) CompleteNow(h.slot_);
  // If a completion callback already killed the tween, End returns without doing anything.
  End(h.slot_, true);
}

template <typename Match>
int TweenSystem::KillMatching(Match match, bool complete) {
  // Callbacks of one kill may kill or make others: collect first, then end each that still lives.
  std::vector<uint32_t> found;
  // The scratch list is taken out of the member, so a kill made from a callback works on a
  // different list and can't overwrite this one.
  found.swap(matches_);
  found.clear();
  for (uint32_t slot : active_) {
    const TweenCore& core = cores_[slot];
    if (core.phase != TweenPhase::Dead && !core.Has(detail::kNested) && match(slot, core)) found.push_back(slot);
  }
  int killed = 0;
  for (uint32_t slot : found) {
    // A callback of an earlier kill in this loop may have ended this one, which then isn't counted
    // here.
    if (!Alive(slot)) continue;
    if (complete) CompleteNow(slot);
    End(slot, true);
    ++killed;
  }
  found.swap(matches_);
  return killed;
}

int TweenSystem::Kill(const Object& target, bool complete) {
  return KillMatching([&](uint32_t, const TweenCore& core) { return core.target == &target; }, complete);
}

int TweenSystem::Kill(const TweenId& id, bool complete) {
  // Tweens without an id hold the empty id, and two empty ids compare equal, so without this check
  // every unnamed tween would be killed.
  if (id.empty()) return 0;
  return KillMatching([&](uint32_t slot, const TweenCore&) { return extras_[slot].id == id; }, complete);
}

int TweenSystem::KillAll(bool complete) {
  return KillMatching([](uint32_t, const TweenCore&) { return true; }, complete);
}

bool TweenSystem::IsTweening(const Object& target) const {
  return std::any_of(active_.begin(), active_.end(), [&](uint32_t slot) {
    const TweenCore& core = cores_[slot];
    // A nested tween on this object doesn't count, even while its sequence is playing it.
    return core.phase != TweenPhase::Dead && !core.Has(detail::kNested) && core.target == &target;
  });
}

bool TweenSystem::IsTweening(const TweenId& id) const {
  if (id.empty()) return false;
  return std::any_of(active_.begin(), active_.end(), [&](uint32_t slot) {
    const TweenCore& core = cores_[slot];
    return core.phase != TweenPhase::Dead && !core.Has(detail::kNested) && extras_[slot].id == id;
  });
}

int TweenSystem::ActiveCount() const {
  // Counted one by one, because the list may still hold dead and nested entries until the next
  // compaction.
  return static_cast<int>(std::count_if(active_.begin(), active_.end(), [&](uint32_t slot) {
    const TweenCore& core = cores_[slot];
    return core.phase != TweenPhase::Dead && !core.Has(detail::kNested);
  }));
}

}  // namespace plat
