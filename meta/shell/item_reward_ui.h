#pragma once
// One row of the reward list: the reward's icon and its quantity text.
#include "framework/ui/base_item.h"
#include "platform/scene/template.h"
#include "services/rewards/reward_records.h"

namespace plat {
class Image;
class Text;
}  // namespace plat

namespace Qorv::Tazzle {

class ItemRewardUI final : public VeltoEngine::UI::BaseItem<RewardInfo> {
 public:
  plat::Ref<plat::GameObject> container;
  plat::Ref<plat::Text> textQuantity;
  plat::Ref<plat::Image> icon;

  // Stores the reward and redraws the row (an empty entry shows nothing).
  void setData(DataRef reward) override;

  // A new row: a 360 x 80 rect with its icon and quantity label.
  static plat::TemplateRef RowTemplate();
};

}  // namespace Qorv::Tazzle
