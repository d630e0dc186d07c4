#pragma once
// Base of components that run on their object's clock: `time` finds or adds
// the object's element (a new one follows the group "Global").
#include "framework/timer/time_controller_element.h"
#include "platform/scene/component.h"

namespace VeltoEngine::Timer {

class TimeControlBehavior : public plat::Component {
 public:
  // The cached element, else the object's own, else a new one on "Global".
  TimeControllerElement& time();
  // The cached element, else a new one with no group set.
  TimeControllerElement& timeRaw();

 private:
  plat::Ref<TimeControllerElement> _time;
};

}  // namespace VeltoEngine::Timer
