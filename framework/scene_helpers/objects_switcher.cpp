/*
 * Keeps one list entry active at a time, with the stepping by delta built on the direct switch.
 * Both paths end in the same empty-list check, which warns only once per component.
 */
#include "framework/scene_helpers/objects_switcher.h"

#include "platform/log/log.h"
#include "platform/scene/game_object.h"

namespace Qorv::Loftra {

void ObjectsSwitcher::Switch(int32_t delta) {
  if (list.empty()) {
    SwitchTo(0);  // reports the empty list
    return;
  }
  const auto count = static_cast<int64_t>(list.size());
  int64_t next = static_cast<int64_t>(index) + delta;
  // A step past either end lands on the opposite end without carrying the remainder: with 3
  // entries, index 1 and delta 4 give 0.
  if (next >= count) next = 0;
  else if (next < 0) next = count - 1;
  index = static_cast<int32_t>(next);
  SwitchTo(index);
}

void ObjectsSwitcher::SwitchTo(int32_t i) {
  if (list.empty()) {
    if (!warnedEmpty_) plat::Log::Warning("ObjectsSwitcher on " + gameObject().name() + ": the list is empty");
    warnedEmpty_ = true;
    return;
  }
  // An index outside the list hides every entry and fires no name.
  for (size_t k = 0; k < list.size(); ++k)
    if (plat::GameObject* object = list[k].Get()) object->SetActive(static_cast<int64_t>(k) == i);
  if (i < 0 || static_cast<size_t>(i) >= list.size()) return;
  const plat::GameObject* shown = list[static_cast<size_t>(i)].Get();
  outputName.Invoke(shown ? shown->name() : std::string());
}

}  // namespace Qorv::Loftra
