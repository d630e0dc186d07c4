#pragma once
// The hearts popup: one icon per heart, the refill countdown while hearts are
// missing, the buy button (one heart for 25 coins) and the full badge.
#include <memory>
#include <vector>

#include "meta/player_record/player_data_variable.h"
#include "platform/assets/variable.h"
#include "platform/events/signal.h"
#include "platform/scene/component.h"

namespace plat {
class Button;
class FeedbackPlayer;
class Text;
}  // namespace plat

namespace Qorv::Loftra {

class EnergyPopup final : public plat::Component {
 public:
  static constexpr int32_t kBuyFromCoins = 25;  // the buy button wants more than 24

  std::vector<plat::Ref<plat::GameObject>> energyObjs;
  std::shared_ptr<PlayerDataVariable> playerDataVariable;
  plat::Ref<plat::Button> btnFull, btnBuy;
  plat::Ref<plat::FeedbackPlayer> buyPlayer;
  plat::Ref<plat::GameObject> countDownLayer;
  plat::Ref<plat::Text> textCountdown;
  std::shared_ptr<plat::IntVariable> countDownInt;

  void UpdateView();
  // Buys one heart through the game manager; the new heart pops in.
  void BuyEnergy();
  // "mm:ss" of the seconds left to the next heart.
  static std::string Countdown(int32_t countedSeconds);

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;

 private:
  plat::Subscription changed_;
};

}  // namespace Qorv::Loftra
