#include "framework/timer/time_controller_element.h"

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

const TimeControllerElement* Parent(const TimeControllerElement* element) {
  return element ? element->timeLineParent.Get() : nullptr;
}

// The element whose clock this one runs on: the top of its parent chain or,
// when the chain runs into a loop, the last element before the loop repeats.
// Found without storage (Floyd's cycle search), as it runs per element per frame.
const TimeControllerElement* Top(const TimeControllerElement* self) {
  const TimeControllerElement* slow = self;
  const TimeControllerElement* fast = self;
  while (true) {
    fast = Parent(Parent(fast));
    slow = Parent(slow);
    if (!fast) {
      const TimeControllerElement* top = self;
      while (const TimeControllerElement* parent = Parent(top)) top = parent;
      return top;
    }
    if (fast == slow) break;
  }
  const TimeControllerElement* entry = self;
  while (entry != slow) {
    entry = Parent(entry);
    slow = Parent(slow);
  }
  const TimeControllerElement* last = entry;
  while (Parent(last) != entry) last = Parent(last);
  return last;
}

}  // namespace

float TimeControllerElement::deltaTime() const {
  const TimeControllerElement* top = Top(this);
  const TimeController* group = TimeKeeper::Instance()->getTimeController(top->_groupName);
  const float frame = group ? group->getDeltaTime() : plat::Time::deltaTime();
  return frame * top->timeScale;
}

plat::Routine TimeControllerElement::WaitForSeconds(float sec) const {
  return WaitOn(plat::Ref<TimeControllerElement>(const_cast<TimeControllerElement*>(this)), sec);
}

plat::Routine TimeControllerElement::WaitCustom::WaitForSeconds(float sec) const { return WaitOn(time, sec); }

}  // namespace VeltoEngine::Timer
