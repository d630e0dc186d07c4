/*
 * Shows a claimed daily reward and grants it. Show scales the line once and uses that one result
 * for both the displayed amount and the grant, so the two cannot differ. Granting goes through
 * GameManager::Claim.
 */
#include "meta/daily_reward/panel_claim_reward.h"

#include <string>

#include "meta/shell/game_manager.h"
#include "platform/log/log.h"
#include "platform/math/mathf.h"
#include "platform/scene/game_object.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

namespace Qorv::Tazzle {

ItemWithQuantity ScaledReward(const ItemWithQuantity& line, int factor) {
  ItemWithQuantity scaled = line;
  // The product is taken in double so it cannot overflow an int on the way. 50 x 2 gives 100;
  // 1,500,000,000 x 2 exceeds the int32 range and is held at 2,147,483,647.
  scaled.quantity = factor < 1 ? 0
                               : plat::Mathf::SaturatingCast<int32_t>(static_cast<double>(factor) *
                                                                      static_cast<double>(line.quantity));
  return scaled;
}

void GrantDailyReward(const ItemWithQuantity& line, std::string_view placement) {
  GameManager::Instance()->Claim({&line, 1}, placement);
}

void PanelClaimReward::Show(const DailyRewardItemInfo& info, int factor) {
  const ItemWithQuantity reward = ScaledReward(info.itemRewardInfo, factor);
  const bool booster = reward.isBooster;
  if (plat::GameObject* coin = layerCoin.Get()) coin->SetActive(!booster);
  if (plat::GameObject* item = layerItem.Get()) item->SetActive(booster);
  const std::string text = "+" + std::to_string(reward.quantity);
  if (booster) {
    if (plat::Image* icon = iconItem.Get()) {
      // The booster number is checked at both ends before it indexes `icons`; an unknown one gets
      // a warning and no sprite, and the grant below still goes ahead.
      const bool known = reward.booster >= 0 && static_cast<size_t>(reward.booster) < icons.size();
      if (!known) plat::Log::Warning("PanelClaimReward: no icon for booster " + std::to_string(reward.booster));
      icon->SetSprite(known ? icons[static_cast<size_t>(reward.booster)] : nullptr);
    }
    if (plat::Text* quantity = textQuantityItem.Get()) quantity->SetText(text);
  } else if (plat::Text* coins = textCoin.Get()) {
    coins->SetText(text);
  }
  // The grant does not depend on which views exist. Each call of Show grants again, so call it
  // once per claim.
  GrantDailyReward(reward, placement);
}

}  // namespace Qorv::Tazzle
