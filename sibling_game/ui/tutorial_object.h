#pragma once
// A hint object shown while the tutorial index (the preference "Tutorial")
// has this object's value; it redraws on every step of the tutorial.
#include <cstdint>

#include "platform/events/event_bus.h"
#include "platform/scene/component.h"
#include "platform/scene/object.h"
#include "sibling_game/manager/game_manager.h"

namespace Qorv::Loftra {

class TutorialObject final : public plat::Component, public plat::IBusListener<NextTutorialEvent> {
 public:
  int32_t indexTutorial = 0;
  plat::Ref<plat::GameObject> objectTutorial;

  void Redraw();
  void OnBusEvent(const NextTutorialEvent& event) override;

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  plat::Subscription next_;
};

}  // namespace Qorv::Loftra
