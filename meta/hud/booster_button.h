#pragma once
// A booster button of the HUD's booster bar. With stock a press spends one
// (in memory; saved with the record's next change) and announces the use;
// without stock it asks for the purchase popup. The button that hears a use
// of its own type runs its board effect (OnExecute, bound to the board's
// operation) and reports the use. It shows the stock or the buy look, the
// lock below the type's unlock level, and a first-use arrow at that level.
#include <memory>

#include "board/level_data/booster_type.h"
#include "meta/player_record/player_data_variable.h"
#include "meta/player_record/shell_events.h"
#include "platform/assets/variable.h"
#include "platform/events/event_bus.h"
#include "platform/events/scene_event.h"
#include "platform/events/signal.h"
#include "platform/json/json.h"
#include "platform/scene/component.h"

namespace plat {
class Button;
class Text;
}  // namespace plat

namespace Qorv::Tazzle {

class BoosterButton final : public plat::Component, public plat::IBusListener<UseBoosterEvent> {
 public:
  BoosterType boosterType = BoosterType::SORT_LINE;
  plat::Ref<plat::Text> quantity;
  plat::Ref<plat::Text> unlockLevelText;  // "LEVEL {0}"
  plat::Ref<plat::GameObject> tutorialArrow;
  plat::Ref<plat::GameObject> baseLayer;
  plat::Ref<plat::GameObject> lockLayer;
  plat::Ref<plat::GameObject> layerExistItem;
  plat::Ref<plat::GameObject> layerBuyItem;
  plat::SceneEvent<> OnExecute;
  // Scene data; empty ones are taken from the assets of their default names.
  std::shared_ptr<Loftra::PlayerDataVariable> playerData;
  std::shared_ptr<plat::IntVariable> currentLevel;
  plat::Ref<plat::Button> btnMain;

  // The button's click.
  void Execute();
  void UpdateView();
  void OnBusEvent(const UseBoosterEvent& event) override;

  // {"stock", "locked", "arrow", "look", "unlockText"}.
  plat::Json Report() const;

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  plat::Subscription use_;
  plat::Subscription record_changed_;
  bool warned_ = false;  // the missing configuration row is logged once
};

}  // namespace Qorv::Tazzle
