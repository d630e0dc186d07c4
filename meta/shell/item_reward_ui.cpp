/*
 * Draws one reward as a list row: the template builds the rect, icon and label and links them to
 * the component, and setData then fills them for each entry.
 */
#include "meta/shell/item_reward_ui.h"

#include "framework/ui/ui_build.h"
#include "platform/scene/template.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"

namespace Qorv::Tazzle {

void ItemRewardUI::setData(DataRef reward) {
  BaseItem::setData(reward);
  // A null entry clears the sprite and the text, so a reused row keeps nothing of its former
  // reward.
  if (plat::Image* image = icon.Get()) image->SetSprite(reward ? reward->icon : nullptr);
  if (plat::Text* text = textQuantity.Get()) text->SetText(reward ? reward->item : std::string());
}

plat::TemplateRef ItemRewardUI::RowTemplate() {
  // Made on the first call and shared by later callers.
  static const plat::TemplateRef row = std::make_shared<plat::Template>("ItemReward", [](plat::GameObject& root) {
    root.AddComponent<plat::RectTransform>()->SetSizeDelta({360, 80});
    auto* item = root.AddComponent<ItemRewardUI>();
    item->container = &root;
    item->icon = &VeltoEngine::UI::AddImage(root, "Icon", {-120, 0}, {72, 72}, plat::Color::White());
    item->textQuantity = &VeltoEngine::UI::AddLabel(root, "Quantity", {60, 0}, {220, 72}, "", 34);
  });
  return row;
}

}  // namespace Qorv::Tazzle
