#pragma once
// A feedback pair bound in scene data: Play raises one event, Stop the other.
#include "framework/timer/time_control_behavior.h"
#include "platform/events/scene_event.h"

namespace VeltoEngine::Core {

class FeedBackAction final : public Timer::TimeControlBehavior {
 public:
  plat::SceneEvent<> onPlayEvent;
  plat::SceneEvent<> onStopEvent;

  void Play() const { onPlayEvent.Invoke(); }
  void Stop() const { onStopEvent.Invoke(); }
};

}  // namespace VeltoEngine::Core
