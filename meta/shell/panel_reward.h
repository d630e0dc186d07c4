#pragma once
// The reward list panel: a pooled list of ItemRewardUI rows, one per reward,
// stacked and centred on its content; shown with each new set of rewards.
#include <memory>
#include <span>
#include <vector>

#include "framework/ui/base_box.h"
#include "framework/ui/ui_element.h"
#include "meta/shell/item_reward_ui.h"

namespace Qorv::Tazzle {

class RewardBox final : public VeltoEngine::UI::BaseBox<ItemRewardUI, RewardInfo> {};

class PanelReward final : public VeltoEngine::UI::UIElement {
 public:
  static constexpr float kRowHeight = 90;

  plat::Ref<plat::GameObject> content;  // the rows' parent, with the list box and its grid

  // Gives `content` its list box and one-column grid; once, when built.
  void SetUpList(plat::GameObject& rows);
  // Shows one row per reward, then opens the panel.
  void ShowRewards(std::span<const RewardInfo> rewards);
  // The rows showing, in list order.
  std::vector<ItemRewardUI*> rows() const;
  RewardBox* box() const { return box_.Get(); }

 private:
  plat::Ref<RewardBox> box_;
};

}  // namespace Qorv::Tazzle
