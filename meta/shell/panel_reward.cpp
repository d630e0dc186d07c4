#include "meta/shell/panel_reward.h"

#include <string>

#include "framework/ui/ui_build.h"
#include "platform/world/world.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

namespace Qorv::Tazzle {

void PanelReward::ShowRewards(std::span<const RewardInfo> rewards) {
  plat::GameObject* parent = content.Get() ? content.Get() : &gameObject();
  for (const auto& row : rows_)
    if (row) plat::DestroyImmediate(&row->gameObject());
  rows_.clear();
  const float top = (static_cast<float>(rewards.size()) - 1) * kRowHeight * 0.5f;
  for (size_t i = 0; i < rewards.size(); ++i) {
    plat::GameObject& object = VeltoEngine::UI::AddRect(*parent, "ItemReward" + std::to_string(i + 1),
                                                        {0, top - static_cast<float>(i) * kRowHeight}, {360, 80});
    auto* row = object.AddComponent<ItemRewardUI>();
    row->container = &object;
    row->icon = &VeltoEngine::UI::AddImage(object, "Icon", {-120, 0}, {72, 72}, plat::Color::White());
    row->textQuantity = &VeltoEngine::UI::AddLabel(object, "Quantity", {60, 0}, {220, 72}, "", 34);
    row->SetData(rewards[i]);
    rows_.emplace_back(row);
  }
  Show();
}

}  // namespace Qorv::Tazzle
