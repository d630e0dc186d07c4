#pragma once
// The reward list panel: one ItemRewardUI row per reward, rebuilt each time
// it is shown with new rewards.
#include <span>
#include <vector>

#include "framework/ui/ui_element.h"
#include "meta/shell/item_reward_ui.h"

namespace Qorv::Tazzle {

class PanelReward final : public VeltoEngine::UI::UIElement {
 public:
  static constexpr float kRowHeight = 90;

  plat::Ref<plat::GameObject> content;  // the rows' parent

  // Rebuilds the rows for `rewards`, then opens the panel.
  void ShowRewards(std::span<const RewardInfo> rewards);
  const std::vector<plat::Ref<ItemRewardUI>>& rows() const { return rows_; }

 private:
  std::vector<plat::Ref<ItemRewardUI>> rows_;
};

}  // namespace Qorv::Tazzle
