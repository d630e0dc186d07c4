/*
 * Fills the reward list through a pooled box: SetUpList wires the box and its grid once, and
 * ShowRewards replaces the data before opening the panel.
 */
#include "meta/shell/panel_reward.h"

#include "framework/ui/ui_grid.h"
#include "platform/scene/game_object.h"

namespace Qorv::Tazzle {

void PanelReward::SetUpList(plat::GameObject& rows) {
  content = &rows;
  auto* grid = rows.AddComponent<VeltoEngine::UI::UIGrid>();
  grid->col = 1;
  // Cells are 90 high and the row template 80, a difference of 10.
  grid->cellSize = {0, kRowHeight};
  RewardBox* box = rows.AddComponent<RewardBox>();
  box->attachMent = &rows;
  box->templateItem = ItemRewardUI::RowTemplate();
  box_ = box;
}

void PanelReward::ShowRewards(std::span<const RewardInfo> rewards) {
  if (RewardBox* box = box_.Get()) {
    auto list = std::make_shared<RewardBox::DataList>();
    // Each reward is copied, so the caller's span need not outlive this call.
    for (const RewardInfo& reward : rewards) list->push_back(std::make_shared<RewardInfo>(reward));
    box->SetDataSource(std::move(list));
  }
  Show();
}

std::vector<ItemRewardUI*> PanelReward::rows() const {
  RewardBox* box = box_.Get();
  return box ? box->GetItemsActive() : std::vector<ItemRewardUI*>{};
}

}  // namespace Qorv::Tazzle
