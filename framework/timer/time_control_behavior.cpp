/*
 * Both accessors share one cached reference, so whichever runs first picks the element both return
 * while it lives.
 */
#include "framework/timer/time_control_behavior.h"

namespace VeltoEngine::Timer {

TimeControllerElement& TimeControlBehavior::time() {
  if (_time) return *_time;
  TimeControllerElement* element = GetComponent<TimeControllerElement>();
  if (!element) {
    element = gameObject().AddComponent<TimeControllerElement>();
    // Only an element added here gets this group; one already present keeps its own.
    element->_groupName = TimeKeeper::Instance()->getTimeLineIndex("Global");
  }
  _time = element;
  return *element;
}

TimeControllerElement& TimeControlBehavior::timeRaw() {
  if (!_time) _time = gameObject().AddComponent<TimeControllerElement>();
  return *_time;
}

}  // namespace VeltoEngine::Timer
