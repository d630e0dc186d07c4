#include "framework/timer/time_controller_element.h"

#include <algorithm>
#include <vector>

#include "platform/time/time.h"

namespace VeltoEngine::Timer {
namespace {

// By handle, so a routine never holds an element that died meanwhile: a
// dead clock adds nothing and the wait ends with its owner.
plat::Routine WaitOn(plat::Ref<TimeControllerElement> clock, float sec) {
  float elapsed = 0;
  while (elapsed < sec) {
    co_await plat::EndOfFrame{};
    const TimeControllerElement* element = clock.Get();
    if (!element) co_return;
    elapsed += element->deltaTime();
  }
}

}  // namespace

float TimeControllerElement::deltaTime() const {
  const TimeControllerElement* top = this;
  std::vector<const TimeControllerElement*> seen{this};
  while (const TimeControllerElement* parent = top->timeLineParent.Get()) {
    if (std::find(seen.begin(), seen.end(), parent) != seen.end()) break;
    seen.push_back(parent);
    top = parent;
  }
  const TimeController* group = TimeKeeper::Instance()->getTimeController(top->_groupName);
  const float frame = group ? group->getDeltaTime() : plat::Time::deltaTime();
  return frame * top->timeScale;
}

plat::Routine TimeControllerElement::WaitForSeconds(float sec) const {
  return WaitOn(plat::Ref<TimeControllerElement>(const_cast<TimeControllerElement*>(this)), sec);
}

plat::Routine TimeControllerElement::WaitCustom::WaitForSeconds(float sec) const { return WaitOn(time, sec); }

}  // namespace VeltoEngine::Timer
