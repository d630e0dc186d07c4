#pragma once
// The booster purchase popup: one use of the shown booster for 100 coins or
// for a rewarded ad, used at once (its stock stays 0). Refused while cups
// move along the line. One purchase per opening: taps after a purchase,
// while the popup closes, charge and use nothing.
#include <vector>

#include "board/level_data/booster_type.h"
#include "framework/ui/ui_element.h"
#include "platform/json/json.h"
#include "platform/render/sprite.h"

namespace plat {
class Image;
class Text;
}  // namespace plat

namespace Qorv::Tazzle {

class NotEnoughCash;

class BuyBooster final : public VeltoEngine::UI::UIElement {
 public:
  static constexpr int32_t kPrice = 100;  // every purchase, whatever the configured prices

  plat::Ref<plat::Text> title;
  plat::Ref<plat::Text> des;
  std::vector<plat::Ref<plat::Image>> banners;
  plat::Ref<plat::Image> btnReviveCash;  // the coin button's image
  plat::SpriteRef enableBtn;
  plat::SpriteRef disableBtn;
  plat::Ref<NotEnoughCash> notEnoughCash;  // coins short
  plat::Ref<NotEnoughCash> coffeeInQueue;  // cups moving

  void SetBoosterType(BoosterType type);
  BoosterType boosterType() const { return _boosterType; }
  // `index` is the booster's number, reported as the placement "booster<index>".
  void BuyCoin(int index);
  void WatchADS();
  void ClosePopup() { Close(); }

  // {"shown", "booster", "title", "coinLook", "purchased"} of the loaded popup, or null.
  static plat::Json Report();

 protected:
  void OnEnable() override;

 private:
  bool CupsMoving();
  void UseBought();

  BoosterType _boosterType = BoosterType::SORT_LINE;
  bool purchased_ = false;
};

// The free-booster popup: nothing opens it in play (no ClaimBoosterEvent is
// raised); its claim sets the type's stock to 1.
class ClaimBooster final : public VeltoEngine::UI::UIElement {
 public:
  plat::Ref<plat::Text> des;
  std::vector<plat::Ref<plat::Image>> banners;

  void SetBoosterType(BoosterType type);
  void Claim();

 private:
  BoosterType _boosterType = BoosterType::SORT_LINE;
};

}  // namespace Qorv::Tazzle
