#pragma once
// The lose panel: first the revive offer (for coins or for a rewarded ad),
// then, once declined, the way out (retry, home). One revive per showing: a
// second coin tap while the panel closes, or an ad completing after a
// revive, charges nothing and does nothing.
#include "framework/ui/ui_element.h"
#include "platform/json/json.h"
#include "platform/render/sprite.h"
#include "platform/scene/component.h"

namespace plat {
class Image;
class Text;
}  // namespace plat

namespace Qorv::Tazzle {

class NotEnoughCash;

class PanelLose final : public plat::Component {
 public:
  static constexpr const char* kUnlockText =
      "Unlock a new playable slot and sort the cups according to color to keep playing!";
  static constexpr const char* kSortText = "Sort the cups according to color to keep playing!";

  plat::Ref<VeltoEngine::UI::UIElement> reviveLayer;
  plat::Ref<VeltoEngine::UI::UIElement> mainLayer;
  plat::Ref<plat::GameObject> revive1;  // the offer with a slot to unlock
  plat::Ref<plat::GameObject> revive2;  // the offer without one
  plat::Ref<plat::Image> btnReviveCash;
  plat::SpriteRef enableBtn;
  plat::SpriteRef disableBtn;
  plat::Ref<plat::Text> desText;
  plat::Ref<NotEnoughCash> notEnoughCash;
  bool enoughMoney = false;
  int32_t LoseCount = 0;

  // The coin revive's price: the game configuration's, 100 without one.
  static int32_t ReviveCashPrice();

  void ReviveCash();
  void ReviveWathADS();
  void CloseRevive();
  void ExitGame();
  void Retry();

  // {"layer", "enoughMoney", "revive1", "desText"} of the loaded panel, or null.
  static plat::Json Report();

 protected:
  void OnEnable() override;

 private:
  enum class Kind { Cash, Ads };
  void Revive(Kind kind);

  bool revived_ = false;
};

}  // namespace Qorv::Tazzle
