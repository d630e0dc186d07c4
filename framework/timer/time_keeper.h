#pragma once
// Named time-scale groups: each group scales the frame time of its parent
// group, so parts of a scene (the home screen's idle motions, an effect)
// run slower or faster than the rest. The keeper holds the ordered groups;
// index 0 is the implicit root "Root" (the plain frame time) and index i is
// list entry i - 1. The groups and their parents are scene data.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "framework/core/singleton.h"
#include "platform/scene/object.h"

namespace VeltoEngine::Timer {

// Not read by any field or operation; kept for scene data that names it.
enum class DependTime : int32_t { Global = 0, Group = 1 };

class TimeController;

class TimeKeeper final : public Core::PersistentSingleton<TimeKeeper> {
 public:
  std::vector<plat::Ref<TimeController>> timerGroup;

  // i + 1 for the first group named `name`; 1 when none is (not 0).
  int32_t getTimeLineIndex(std::string_view name) const;
  // Nothing for the root (group <= 0) and beyond the list.
  TimeController* getTimeController(int32_t group) const;
  TimeController* getTimer(std::string_view name) const;
  // "Root", then every group's name in list order.
  std::vector<std::string> getAllTimerName() const;
  void addTimerGroup(TimeController* group);
  void removeTimerGroup(TimeController* group);
};

class TimeController final : public plat::Component {
 public:
  std::string nameGroup;
  int32_t _parent = 0;  // group index; 0 is the root
  float timScale = 1;

  float TimScale() const { return timScale; }
  void SetTimScale(float value) { timScale = value; }

  // The parent group's scaled time x timScale; the plain frame time x
  // timScale under the root or a parent beyond the list. A parent chain
  // that loops back scales the plain frame time, with one log line.
  float getDeltaTime() const;
  // The engine's plain frame time, unscaled by any group.
  static float deltaTime();
  // Editing aid: a parent index limited to the keeper's last name index.
  static int32_t customParent(int32_t value, std::string_view label = {});

 private:
  mutable bool loop_logged_ = false;
};

}  // namespace VeltoEngine::Timer
