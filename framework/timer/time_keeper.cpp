#include "framework/timer/time_keeper.h"

#include <algorithm>

#include "platform/log/log.h"
#include "platform/time/time.h"

namespace VeltoEngine::Timer {

int32_t TimeKeeper::getTimeLineIndex(std::string_view name) const {
  for (size_t i = 0; i < timerGroup.size(); ++i)
    if (const TimeController* group = timerGroup[i].Get(); group && group->nameGroup == name)
      return static_cast<int32_t>(i) + 1;
  return 1;
}

TimeController* TimeKeeper::getTimeController(int32_t group) const {
  if (group <= 0 || static_cast<size_t>(group) > timerGroup.size()) return nullptr;
  return timerGroup[static_cast<size_t>(group) - 1].Get();
}

TimeController* TimeKeeper::getTimer(std::string_view name) const {
  for (const auto& entry : timerGroup)
    if (TimeController* group = entry.Get(); group && group->nameGroup == name) return group;
  return nullptr;
}

std::vector<std::string> TimeKeeper::getAllTimerName() const {
  std::vector<std::string> names{"Root"};
  for (const auto& entry : timerGroup) names.push_back(entry ? entry->nameGroup : std::string());
  return names;
}

void TimeKeeper::addTimerGroup(TimeController* group) {
  if (std::find(timerGroup.begin(), timerGroup.end(), group) == timerGroup.end()) timerGroup.emplace_back(group);
}

void TimeKeeper::removeTimerGroup(TimeController* group) {
  if (auto it = std::find(timerGroup.begin(), timerGroup.end(), group); it != timerGroup.end()) timerGroup.erase(it);
}

float TimeController::getDeltaTime() const {
  const TimeKeeper* keeper = TimeKeeper::Instance();
  // Walked as a loop: a chain longer than the list has come back on itself.
  float scale = timScale;
  const TimeController* group = keeper->getTimeController(_parent);
  for (size_t steps = 0; group; ++steps) {
    if (steps >= keeper->timerGroup.size()) {
      if (!loop_logged_) plat::Log::Error("TimeController: the parent chain of group \"" + nameGroup + "\" loops");
      loop_logged_ = true;
      return deltaTime() * timScale;
    }
    scale *= group->timScale;
    group = keeper->getTimeController(group->_parent);
  }
  return deltaTime() * scale;
}

float TimeController::deltaTime() { return plat::Time::deltaTime(); }

int32_t TimeController::customParent(int32_t value, std::string_view) {
  const auto names = static_cast<int32_t>(TimeKeeper::Instance()->getAllTimerName().size());
  return value < names ? value : names - 1;
}

}  // namespace VeltoEngine::Timer
