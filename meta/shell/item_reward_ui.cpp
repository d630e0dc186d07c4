#include "meta/shell/item_reward_ui.h"

#include "platform/ui/image.h"
#include "platform/ui/text.h"

namespace Qorv::Tazzle {

void ItemRewardUI::SetData(const RewardInfo& reward) {
  if (plat::Image* image = icon.Get()) image->SetSprite(reward.icon);
  if (plat::Text* text = textQuantity.Get()) text->SetText(reward.item);
}

}  // namespace Qorv::Tazzle
