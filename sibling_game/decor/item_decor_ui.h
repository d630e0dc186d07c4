#pragma once
// One cell of the decor list: the item's price and level, and its layers
// (lock, buy, placed). Buying takes stars and places the item; tapping an
// item not yet owned tries it on, tapping an owned one places it.
#include <memory>
#include <string>

#include "framework/ui/base_item.h"
#include "platform/assets/variable.h"
#include "platform/events/scene_event.h"
#include "sibling_game/decor/decor_catalogue.h"

namespace plat {
class Button;
class Image;
class Text;
class Toggle;
}  // namespace plat

namespace Qorv::Tazzle {

class ItemDecorUI final : public VeltoEngine::UI::BaseItem<ItemDecor> {
 public:
  plat::Ref<plat::Text> levelUnlock;
  plat::Ref<plat::Text> price;
  plat::Ref<plat::GameObject> lockObject;
  plat::Ref<plat::GameObject> selectObject;  // the "placed" mark
  plat::Ref<plat::GameObject> buyObject;
  plat::Ref<plat::Button> btnBuy;     // named "DecorBuy_<id>" for its item
  plat::Ref<plat::Button> btnSelect;  // the cell's own button, named "DecorItem_<id>"
  plat::Ref<plat::Toggle> toggleBuy;  // on while the stars cover the price
  plat::Ref<plat::Image> icon;
  plat::SceneEvent<> notEnoughStarEvent;
  std::shared_ptr<plat::IntVariable> currentLevel;  // the tray level

  void setData(DataRef data) override;
  void UpdateView();
  // Only an item on offer: not owned, not locked, not coming soon, not the free first.
  void Buy();
  // Tries on an item on offer; places an owned item or the free first one;
  // a locked or coming-soon item is neither tried on nor placed.
  void Select();

  bool Owned() const;
  bool Locked() const;

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  bool OnOffer() const;
  plat::Subscription placed_;
};

}  // namespace Qorv::Tazzle
