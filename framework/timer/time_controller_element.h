#pragma once
// A per-object clock: it follows a time-scale group, or another element
// (`timeLineParent`), whose clock it then runs on exactly.
#include <cstdint>

#include "framework/timer/time_keeper.h"
#include "platform/routine/routine.h"
#include "platform/scene/component.h"

namespace VeltoEngine::Timer {

class TimeControllerElement final : public plat::Component {
 public:
  int32_t _groupName = 0;  // group index
  plat::Ref<TimeControllerElement> timeLineParent;
  float timeScale = 1;

  float TimeScale() const { return timeScale; }
  void SetTimeScale(float value) { timeScale = value; }

  // The topmost element of the parent chain: its group's scaled time x its
  // own timeScale. A chain that loops back stops at its last element before
  // the loop.
  float deltaTime() const;

  // Waits until `sec` seconds of this element's time have passed, adding
  // its time at the end of each frame; 0 or less ends at once. Start it on
  // a component (StartRoutine) or run it inside a behaviour's own routine.
  plat::Routine WaitForSeconds(float sec) const;

  // A wait on another element's clock.
  struct WaitCustom {
    plat::Ref<TimeControllerElement> time;
    plat::Routine WaitForSeconds(float sec) const;
  };
};

}  // namespace VeltoEngine::Timer
