#pragma once
// The level's button of one board booster. It shows the stock or the price,
// locks the booster below its unlock level and shows a one-time arrow at that
// level. A press arms the booster (OnExecute, bound to the board step); the
// stock is spent, or the price paid, only when the board reports the use.
#include <cstdint>
#include <memory>
#include <string>

#include "meta/player_record/player_data_variable.h"
#include "platform/assets/variable.h"
#include "platform/events/event_bus.h"
#include "platform/events/scene_event.h"
#include "platform/events/signal.h"
#include "platform/json/json.h"
#include "platform/scene/component.h"
#include "sibling_game/board/tray_board_events.h"
#include "sibling_game/level_data/game_config.h"

namespace plat {
class Button;
class FeedbackPlayer;
class Text;
}  // namespace plat

namespace Qorv::Loftra {

class BoosterButton final : public plat::Component, public plat::IBusListener<UseBoosterEvent> {
 public:
  BoosterItem boosterType = BoosterItem::NEW_TRAYS;
  plat::Ref<plat::Text> priceBooster;
  plat::Ref<plat::Text> quantity;
  plat::Ref<plat::Text> unlockLevelText;  // "LEVEL {0}"
  plat::Ref<plat::Button> btnBuy;
  plat::Ref<plat::Button> btnMain;
  plat::Ref<plat::GameObject> tutorialArrow;
  plat::Ref<plat::GameObject> baseLayer;
  plat::Ref<plat::GameObject> layerExistItem;
  plat::Ref<plat::GameObject> layerBuyItem;
  plat::Ref<plat::GameObject> lockLayer;
  plat::SceneEvent<> OnExecute;
  // Scene data; empty ones are taken from the shared assets.
  std::shared_ptr<PlayerDataVariable> playerData;
  std::shared_ptr<plat::IntVariable> currentLevel;
  plat::Ref<plat::FeedbackPlayer> buyPlayer;

  // The preference that retires the arrow: the booster's name.
  std::string Preference() const { return std::string(BoosterItemName(boosterType)); }
  // The stock, or the coins for its price, and the level allow a use now.
  bool CanBeHad() const;

  // The button's press: arms the booster when it can be had.
  void Execute();
  void UpdateView();
  void OnBusEvent(const UseBoosterEvent& event) override;

  // {"stock", "price", "unlockText", "layers", "interactable", "arrow"}.
  plat::Json Report() const;

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  int32_t Stock() const;
  const BoosterConfig* Row() const;

  plat::Subscription use_;
  plat::Subscription recordChanged_;
};

// Every booster button of the running level, keyed by booster name.
plat::Json BoosterButtonsReport();

}  // namespace Qorv::Loftra
