#pragma once
// A booster button of the HUD's booster bar. Pressing it raises
// UseBoosterEvent for its type; the button that hears its own type runs its
// board effect (OnExecute, bound to the board's operation) and reports the
// use. Boosters are free for now: stock and purchases come later and sit in
// Execute().
#include "board/level_data/booster_type.h"
#include "meta/player_record/shell_events.h"
#include "platform/events/event_bus.h"
#include "platform/events/scene_event.h"
#include "platform/events/signal.h"
#include "platform/scene/component.h"

namespace Qorv::Tazzle {

class BoosterButton final : public plat::Component, public plat::IBusListener<UseBoosterEvent> {
 public:
  BoosterType boosterType = BoosterType::SORT_LINE;
  plat::SceneEvent<> OnExecute;

  // The button's click.
  void Execute();
  void OnBusEvent(const UseBoosterEvent& event) override;

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  plat::Subscription use_;
};

}  // namespace Qorv::Tazzle
