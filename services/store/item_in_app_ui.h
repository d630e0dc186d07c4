#pragma once
// A product button of the shop: shows the product's price and, once the
// store is initialised, whether it is owned; a tap reports the click and asks
// the store to buy. On success its handler grants the reward lines through
// the shell's hand-off with `placement`, shows them in the reward panel and
// marks the product owned; both outcomes are reported.
#include <functional>
#include <string>
#include <vector>

#include "platform/scene/component.h"
#include "services/rewards/reward_records.h"

namespace plat {
class Text;
class Toggle;
}  // namespace plat

namespace Qorv::Tazzle {

class ItemInAppUI final : public plat::Component {
 public:
  std::string id;
  std::string placement = "shop";
  plat::Ref<plat::Text> textPrice;
  std::vector<ItemIconWithQuantity> rewards;
  plat::Ref<plat::Toggle> toggleNonConsume;
  std::function<void()> onPurchaseSuccessEvent;
  std::function<void()> onPurchaseFailedEvent;

  // Bound to the button.
  void Purchase();
  // The store is initialised and reports the product owned.
  bool IsPaid() const;
  // Shows the price and the owned mark as the store has them now; on every
  // enabling, and when the store finishes its initialisation.
  void Refresh();

 protected:
  void OnEnable() override { Refresh(); }
};

}  // namespace Qorv::Tazzle
