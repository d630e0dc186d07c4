#pragma once
// One day of the daily-reward box: its title, the reward's icon and
// quantity, highlighted when it is the day to claim, and a button that asks
// the box to claim (the box alone decides whether a claim is due).
#include <functional>
#include <memory>

#include "framework/ui/base_item.h"
#include "meta/daily_reward/daily_reward_item_info.h"
#include "platform/assets/variable.h"
#include "platform/localization/localized_string.h"
#include "platform/scene/template.h"

namespace plat {
class Button;
class Image;
class Text;
class Toggle;
}  // namespace plat

namespace Qorv::Tazzle {

class ItemDailyReward final : public VeltoEngine::UI::BaseItem<DailyRewardItemInfo> {
 public:
  ItemDailyReward();

  plat::Ref<plat::Text> txtDayTitle;
  plat::Ref<plat::Text> txtQuantity;
  plat::Ref<plat::Image> iconReward;
  plat::Ref<plat::Image> iconTitle;
  plat::SpriteRef titleBgActive;
  plat::SpriteRef titleBgDeActive;
  plat::Ref<plat::Button> currentButton;
  plat::Ref<plat::Toggle> canClaimAction;  // optional
  plat::Ref<plat::GameObject> objName;
  std::shared_ptr<plat::IntVariable> currentDailyReward;
  std::function<void()> OnClaimDataEvent;  // the box's refresh, run after this day's claim

  // The day word; the title redraws when the language changes.
  void SetDayString(plat::LocalizedString word) { day_title_.SetReference(std::move(word)); }
  void setData(DataRef info) override;
  int32_t Day() const { return Data() ? Data()->index : 0; }
  // The box's claim (bound to the cell's button).
  void RequestClaim();

  // A 110 x 150 cell: title bar, icon, quantity and the claim mark.
  static plat::TemplateRef CellTemplate();

 private:
  void DrawTitle();

  plat::LocalizedStringBinding day_title_;
};

}  // namespace Qorv::Tazzle
