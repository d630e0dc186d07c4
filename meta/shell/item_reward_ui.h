#pragma once
// One row of the reward list: the reward's icon and its quantity text.
#include "platform/scene/component.h"
#include "services/rewards/reward_records.h"

namespace plat {
class Image;
class Text;
}  // namespace plat

namespace Qorv::Tazzle {

class ItemRewardUI final : public plat::Component {
 public:
  plat::Ref<plat::GameObject> container;
  plat::Ref<plat::Text> textQuantity;
  plat::Ref<plat::Image> icon;

  void SetData(const RewardInfo& reward);
};

}  // namespace Qorv::Tazzle
