#pragma once
// Shows one object of a list at a time and names the one shown.
#include <cstdint>
#include <string>
#include <vector>

#include "platform/scene/component.h"
#include "platform/events/scene_event.h"

namespace Qorv::Loftra {

class ObjectsSwitcher final : public plat::Component {
 public:
  plat::SceneEvent<std::string> outputName;
  std::vector<plat::Ref<plat::GameObject>> list;
  int32_t index = 0;

  // Moves `index` by delta, wrapping both ways, and shows that entry.
  void Switch(int32_t delta);
  // Shows entry i alone and fires its name; `index` stays.
  void SwitchTo(int32_t i);

 protected:
  void Awake() override { SwitchTo(0); }

 private:
  bool warnedEmpty_ = false;
};

}  // namespace Qorv::Loftra
