#pragma once
// The panel that shows what a daily claim gave and grants it: a booster line
// adds to the record's stock, a coin line to the coins (reported as currency
// with the panel's placement); both are saved through the game manager.
#include <string>
#include <string_view>
#include <vector>

#include "framework/ui/ui_element.h"
#include "meta/daily_reward/daily_reward_item_info.h"

namespace plat {
class Image;
class Text;
}  // namespace plat

namespace Qorv::Tazzle {

// `factor` times the line (saturating), or nothing for a factor below 1.
ItemWithQuantity ScaledReward(const ItemWithQuantity& line, int factor);
// Grants a daily line through the game manager's claim rules: saved, coins
// reported as currency with `placement`, an unconfigured booster skipped with
// one log line.
void GrantDailyReward(const ItemWithQuantity& line, std::string_view placement);

class PanelClaimReward final : public VeltoEngine::UI::UIElement {
 public:
  plat::Ref<plat::GameObject> layerItem;
  plat::Ref<plat::GameObject> layerCoin;
  plat::Ref<plat::Text> textCoin;
  plat::Ref<plat::Text> textQuantityItem;
  plat::Ref<plat::Image> iconItem;
  std::vector<plat::SpriteRef> icons;  // by booster type
  std::string placement = "DailyReward";

  // Shows and grants `factor` times the line (saturating).
  void Show(const DailyRewardItemInfo& info, int factor);
  using UIElement::Show;
};

}  // namespace Qorv::Tazzle
