#pragma once
// Relays its object's enables and disables to scene events.
#include "platform/scene/component.h"
#include "platform/events/scene_event.h"

namespace Qorv::Loftra {

class EnableEventRelay final : public plat::Component {
 public:
  plat::SceneEvent<> enableEvent;
  plat::SceneEvent<> disableEvent;

 protected:
  void OnEnable() override { enableEvent.Invoke(); }
  void OnDisable() override { disableEvent.Invoke(); }
};

}  // namespace Qorv::Loftra
