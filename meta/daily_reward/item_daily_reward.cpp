/*
 * Draws one day's cell of the daily-reward box and passes its click on to the box. CellTemplate
 * builds the objects and ties the button to RequestClaim; setData later fills them from a day's
 * info and compares that day with the shared current-day variable. The title is drawn from two
 * sources, the localized word and the day number, so DrawTitle runs when either changes.
 */
#include "meta/daily_reward/item_daily_reward.h"

#include "framework/ui/ui_build.h"
#include "framework/util/string_utils.h"
#include "meta/daily_reward/box_daily_reward.h"
#include "platform/scene/game_object.h"
#include "platform/scene/transform.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"
#include "platform/ui/toggle.h"

namespace Qorv::Tazzle {
namespace {

const plat::Color kTitleActive{0.96f, 0.72f, 0.18f, 1};
const plat::Color kTitlePassive{0.36f, 0.38f, 0.46f, 1};
const plat::Color kCellColor{0.24f, 0.27f, 0.36f, 1};
const plat::Color kCoinTint{0.98f, 0.8f, 0.2f, 1};
const plat::Color kBoosterTint{0.45f, 0.8f, 0.95f, 1};

}  // namespace

// The binding calls back into DrawTitle when the word's text changes, so the title follows the
// language without a new setData.
ItemDailyReward::ItemDailyReward() : day_title_([this](const std::string&) { DrawTitle(); }) {}

void ItemDailyReward::setData(DataRef info) {
  BaseItem::setData(info);
  if (!info) return;
  const int32_t day = info->index;
  // Without the shared variable, day 1 counts as the current one.
  const int32_t current = currentDailyReward ? currentDailyReward->Value() : kFirstDailyDay;
  gameObject().SetName("DailyDay" + std::to_string(day));
  if (plat::GameObject* name = objName.Get()) name->SetActive(false);
  // With current day 3, days 1 and 2 are disabled, day 3 is highlighted, and days 4 to 7 stay
  // clickable but plain. With current day 8, no cell is highlighted or clickable.
  if (plat::Button* button = currentButton.Get()) button->SetInteractable(day >= current);
  if (plat::Image* title = iconTitle.Get()) {
    title->SetSprite(day == current ? titleBgActive : titleBgDeActive);
    title->SetColor(day == current ? kTitleActive : kTitlePassive);
  }
  // Set without notifying, so drawing the cell does not set off the toggle's listeners.
  if (plat::Toggle* mark = canClaimAction.Get()) mark->SetIsOnWithoutNotify(day == current);
  DrawTitle();
  if (plat::Text* quantity = txtQuantity.Get())
    quantity->SetText("+" + StringUtils::addDotMoney(info->itemRewardInfo.quantity));
  if (plat::Image* icon = iconReward.Get()) {
    icon->SetEnabled(true);
    icon->SetSprite(info->icon);
    icon->SetColor(info->itemRewardInfo.isBooster ? kBoosterTint : kCoinTint);
  }
}

void ItemDailyReward::DrawTitle() {
  // The word can arrive before the cell has data, as when CellTemplate sets it; the title then
  // waits for setData.
  if (plat::Text* title = txtDayTitle.Get(); title && Data())
    title->SetText(day_title_.Text() + " " + std::to_string(Data()->index));
}

// No day is passed along, so a click on day 5 asks for the same claim as one on day 3. The parent
// must be the object that carries BoxDailyReward; without it the click is dropped.
void ItemDailyReward::RequestClaim() {
  plat::Transform* box = parentBox.Get();
  if (BoxDailyReward* owner = box ? box->gameObject().GetComponent<BoxDailyReward>() : nullptr) owner->Claim();
}

plat::TemplateRef ItemDailyReward::CellTemplate() {
  using VeltoEngine::UI::AddImage;
  using VeltoEngine::UI::AddLabel;
  // Being static, one template is made on the first call and shared by later callers; the builder
  // fills the root it is handed.
  static const plat::TemplateRef cell = std::make_shared<plat::Template>("ItemDailyReward", [](plat::GameObject& root) {
    root.AddComponent<plat::RectTransform>()->SetSizeDelta({110, 150});
    auto* background = root.AddComponent<plat::Image>();
    background->SetColor(kCellColor);
    auto* item = root.AddComponent<ItemDailyReward>();
    auto* button = root.AddComponent<plat::Button>();
    const plat::Ref<ItemDailyReward> self(item);
    button->onClick().AddListener(*button, [self] {
      if (ItemDailyReward* cell = self.Get()) cell->RequestClaim();
    });
    item->currentButton = button;
    item->iconTitle = &AddImage(root, "TitleBg", {0, 55}, {104, 36}, kTitlePassive);
    // The title bar and the icon let clicks through, so they reach the button on the root behind
    // them.
    item->iconTitle->SetRaycastTarget(false);
    item->txtDayTitle = &AddLabel(item->iconTitle->gameObject(), "Title", {0, 0}, {104, 36}, "", 24);
    item->iconReward = &AddImage(root, "Icon", {0, 2}, {64, 64}, plat::Color::White());
    item->iconReward->SetRaycastTarget(false);
    item->txtQuantity = &AddLabel(root, "Quantity", {0, -50}, {104, 36}, "", 26);
    plat::GameObject& name = VeltoEngine::UI::AddRect(root, "Name", {0, 0}, {104, 30});
    name.SetActive(false);
    item->objName = &name;
    item->SetDayString({"Game", "Day"});
  });
  return cell;
}

}  // namespace Qorv::Tazzle
