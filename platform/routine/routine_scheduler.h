#pragma once
// Runs the routines of a World: resumes each when what it waits for has come.
#include <cstdint>
#include <vector>

#include "platform/routine/routine.h"
#include "platform/scene/object.h"
#include "platform/time/time.h"

namespace plat {

class Component;

class RoutineScheduler {
 public:
  explicit RoutineScheduler(const TimeState& time) : time_(time) {}
  ~RoutineScheduler();
  RoutineScheduler(const RoutineScheduler&) = delete;
  RoutineScheduler& operator=(const RoutineScheduler&) = delete;

  // Runs the routine to its first wait at once; it then belongs to `owner`.
  RoutineHandle Start(Component* owner, Routine routine);
  void Stop(RoutineHandle handle);
  void StopAll(const Component* owner);
  bool IsRunning(RoutineHandle handle) const;
  size_t Count() const;

  // Resumes the routines whose waits are over (all but end-of-frame waits).
  void ResumeDue();
  void ResumeEndOfFrame();

 private:
  struct Entry {
    uint64_t id;
    Ref<Component> owner;
    Routine::Handle handle;
    int64_t frame;  // frame the current wait began
    bool dead = false;
  };
  // Resumes once; false when the routine has ended.
  bool Resume(Entry& entry);
  void BeginWait(Entry& entry);
  bool Due(const Entry& entry) const;
  template <typename Ready> void ResumeWhere(Ready&& ready);
  void Compact();

  const TimeState& time_;
  std::vector<Entry> entries_;
  uint64_t next_id_ = 1;
  int running_depth_ = 0;  // routines executing right now (they can nest)
  bool dirty_ = false;
};

}  // namespace plat
