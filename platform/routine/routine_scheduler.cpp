/*
 * Runs coroutines across frames on behalf of their owning components. Start runs a routine to its
 * first wait; after that ResumeDue and ResumeEndOfFrame resume those whose wait is over, and each
 * resume that suspends again records a new starting point through BeginWait. Stopping only marks
 * an entry dead, and Compact later destroys the frame and drops the entry. A routine may start or
 * stop others while it runs, so entries are found again by id after a resume.
 */
#include "platform/routine/routine_scheduler.h"

#include <algorithm>
#include <exception>
#include <string>

#include "platform/log/log.h"
#include "platform/scene/component.h"

namespace plat {
namespace {
// Timed waits compare against an accumulated double clock; the slack absorbs
// the rounding of summing 1/60 s steps.
constexpr double kTimeSlack = 1e-6;
}  // namespace

RoutineScheduler::~RoutineScheduler() {
  for (auto& e : entries_)
    if (e.handle) e.handle.destroy();
}

RoutineHandle RoutineScheduler::Start(Component* owner, Routine routine) {
  if (!routine.Valid()) return {};
  Entry entry{next_id_++, Ref<Component>(owner), routine.Release(), time_.frame_count};
  entries_.push_back(entry);
  const uint64_t id = entry.id;
  // Resume through the stored entry; the vector may grow while it runs.
  auto it = std::find_if(entries_.begin(), entries_.end(), [&](const Entry& e) { return e.id == id; });
  // False means the routine finished or threw before its first wait, so there is nothing left to
  // stop and the caller gets an empty handle.
  if (!Resume(*it)) {
    it = std::find_if(entries_.begin(), entries_.end(), [&](const Entry& e) { return e.id == id; });
    it->dead = true;
    dirty_ = true;
    Compact();
    return {};
  }
  return {id};
}

void RoutineScheduler::Stop(RoutineHandle handle) {
  for (auto& e : entries_)
    if (e.id == handle.id && !e.dead) {
      // Only marked here: a routine may be stopping itself, and destroying its frame while it
      // executes would be undefined behaviour. Compact does the destroying once no routine runs.
      e.dead = true;
      dirty_ = true;
    }
  Compact();
}

void RoutineScheduler::StopAll(const Component* owner) {
  for (auto& e : entries_)
    if (!e.dead && e.owner.Get() == owner) {
      e.dead = true;
      dirty_ = true;
    }
  Compact();
}

bool RoutineScheduler::IsRunning(RoutineHandle handle) const {
  return std::any_of(entries_.begin(), entries_.end(),
                     [&](const Entry& e) { return e.id == handle.id && !e.dead; });
}

size_t RoutineScheduler::Count() const {
  return static_cast<size_t>(std::count_if(entries_.begin(), entries_.end(), [](const Entry& e) { return !e.dead; }));
}

// Returns false when the routine has ended, by finishing or by an exception, which is logged here
// and goes no further. The id and handle are copied first because the entry reference may dangle
// once the routine has run.
bool RoutineScheduler::Resume(Entry& entry) {
  const uint64_t id = entry.id;
  Routine::Handle h = entry.handle;
  ++running_depth_;
  h.resume();
  --running_depth_;
  auto& promise = h.promise();
  if (promise.error) {
    try {
      std::rethrow_exception(promise.error);
    } catch (const std::exception& e) {
      Log::Error(std::string("routine: ") + e.what());
    } catch (...) {
      Log::Error("routine: unknown exception");
    }
    return false;
  }
  if (h.done()) return false;
  // Find again: the routine may have started others and moved the vector.
  for (auto& e : entries_)
    if (e.id == id) BeginWait(e);
  return true;
}

// Stamps the wait with the clock it will be measured against: scaled time for ScaledSeconds, real
// time for RealSeconds, and the frame number for waits that need a later frame.
void RoutineScheduler::BeginWait(Entry& entry) {
  auto& wait = entry.handle.promise().wait;
  entry.frame = time_.frame_count;
  if (wait.kind == RoutineWait::Kind::ScaledSeconds) wait.started = time_.time;
  if (wait.kind == RoutineWait::Kind::RealSeconds) wait.started = time_.realtime;
}

bool RoutineScheduler::Due(const Entry& e) const {
  const auto& wait = e.handle.promise().wait;
  switch (wait.kind) {
    case RoutineWait::Kind::None:
    case RoutineWait::Kind::NextFrame: return time_.frame_count > e.frame;
    // Left to ResumeEndOfFrame, which selects this kind itself.
    case RoutineWait::Kind::EndOfFrame: return false;
    // A wait of 1 s begun at 2.0 is due at 3.0, and also at 2.9999999, which rounding could leave
    // behind after sixty steps.
    case RoutineWait::Kind::ScaledSeconds: return time_.time - wait.started + kTimeSlack >= wait.seconds;
    case RoutineWait::Kind::RealSeconds: return time_.realtime - wait.started + kTimeSlack >= wait.seconds;
    case RoutineWait::Kind::Until: return time_.frame_count > e.frame && (!wait.condition || wait.condition());
    case RoutineWait::Kind::Operation: return !wait.operation || wait.operation->IsDone();
  }
  return false;
}

void RoutineScheduler::ResumeDue() {
  ResumeWhere([this](const Entry& e) { return Due(e); });
}

void RoutineScheduler::ResumeEndOfFrame() {
  ResumeWhere([](const Entry& e) { return e.handle.promise().wait.kind == RoutineWait::Kind::EndOfFrame; });
}

template <typename Ready>
void RoutineScheduler::ResumeWhere(Ready&& ready) {
  // Routines started during this pass wait for a later one.
  const size_t count = entries_.size();
  // Goes by index because a resumed routine can grow the vector, which would invalidate iterators.
  for (size_t i = 0; i < count && i < entries_.size(); ++i) {
    Entry& e = entries_[i];
    if (e.dead) continue;
    // The owner is gone, so its routine is dropped without being resumed.
    if (!e.owner) {
      e.dead = true;
      dirty_ = true;
      continue;
    }
    if (!ready(e)) continue;
    const uint64_t id = e.id;
    if (Resume(e)) continue;
    // Found again by id: the routine may have started others and moved the vector.
    for (auto& again : entries_)
      if (again.id == id) {
        again.dead = true;
        dirty_ = true;
      }
  }
  Compact();
}

void RoutineScheduler::Compact() {
  // While any routine is running this does nothing and dirty_ stays set, so a later call does the
  // removal.
  if (!dirty_ || running_depth_ != 0) return;
  // A routine frame is destroyed only when nothing is executing inside one.
  auto it = std::remove_if(entries_.begin(), entries_.end(), [](Entry& e) {
    if (!e.dead) return false;
    if (e.handle) e.handle.destroy();
    return true;
  });
  entries_.erase(it, entries_.end());
  dirty_ = false;
}

}  // namespace plat
