/*
 * Builds the shop's tabs, pages and product rows from the products data. One pass over the tab
 * names makes a tab button and a page for each, then fills the page with the products whose tab
 * name matches. The button and its page are appended to the VeltoGroupTabNGUI's two lists in the
 * same step, so equal indices belong together. Each row carries an ItemInAppUI that holds the
 * product's id, rewards and widgets, and a tap on the row ends in its Purchase.
 */
#include "meta/shell/shop_layout.h"

#include <algorithm>
#include <string>
#include <vector>

#include "board/level_data/booster_type.h"
#include "framework/ui/ui_build.h"
#include "framework/ui/velto_group_tab_ngui.h"
#include "platform/scene/game_object.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_mask_2d.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"
#include "platform/ui/toggle.h"
#include "services/store/item_in_app_ui.h"
#include "services/store/store_products.h"

namespace Qorv::Tazzle {
namespace {

using VeltoEngine::UI::AddImage;
using VeltoEngine::UI::AddLabel;
using VeltoEngine::UI::AddRect;

constexpr plat::Vec2 kViewport{500, 560};
constexpr float kRowHeight = 120;
constexpr float kRowGap = 16;
const plat::Color kRow{0.24f, 0.27f, 0.35f, 1};
const plat::Color kCoinIcon{0.98f, 0.78f, 0.2f, 1};
const plat::Color kBoosterIcon{0.62f, 0.4f, 0.92f, 1};
const plat::Color kPriceBox{0.25f, 0.68f, 0.35f, 1};
const plat::Color kTabNormal{0.35f, 0.38f, 0.46f, 1};
const plat::Color kTabPressed{0.22f, 0.45f, 0.85f, 1};

// The four named boosters get shop wording; another value falls through the switch to its
// BoosterTypeName. There is no default case, so a compiler can warn when an enumerator is added
// without a label.
std::string BoosterLabel(int32_t booster) {
  switch (static_cast<BoosterType>(booster)) {
    case BoosterType::SORT_LINE: return "Sort";
    case BoosterType::REFRES_BOX: return "Shuffle";
    case BoosterType::CLEAR: return "Clear";
    case BoosterType::MEGA_CLEAR: return "Mega clear";
  }
  return std::string(BoosterTypeName(static_cast<BoosterType>(booster)));
}

// Joins the reward lines with commas in data order: 100 coins and two CLEAR boosters give "100
// coins, Clear x2". An empty reward list gives an empty text.
std::string RewardText(const StoreProductData& data) {
  std::string text;
  for (const ItemIconWithQuantity& line : data.rewards) {
    if (!text.empty()) text += ", ";
    if (!line.item.isBooster) {
      text += std::to_string(line.item.quantity) + " coins";
      continue;
    }
    text += BoosterLabel(line.item.booster) + " x" + std::to_string(line.item.quantity);
  }
  return text;
}

// y is the row's centre within the page. The row image is both the background and the button's
// target graphic, so the whole row takes the tap.
void AddProduct(plat::GameObject& page, const StoreProductData& data, float y) {
  plat::Image& row = AddImage(page, "IAP_" + data.product.id, {0, y}, {kViewport.x - 20, kRowHeight}, kRow);
  plat::GameObject& object = row.gameObject();
  // The coin colour needs exactly one reward line and that line to be coins; a bundle of coins and
  // boosters gets the booster colour.
  const bool coinsOnly = data.rewards.size() == 1 && !data.rewards[0].item.isBooster;
  // The icon, the texts and the price box are not raycast targets, so a tap on them reaches the
  // row behind.
  AddImage(object, "Icon", {-180, 0}, {84, 84}, coinsOnly ? kCoinIcon : kBoosterIcon).SetRaycastTarget(false);
  AddLabel(object, "Rewards", {-5, 18}, {230, 70}, RewardText(data), 22).SetRaycastTarget(false);

  auto* item = object.AddComponent<ItemInAppUI>();
  item->id = data.product.id;
  item->placement = data.placement;
  item->rewards = data.rewards;
  plat::Image& priceBox = AddImage(object, "PriceBox", {170, 0}, {130, 70}, kPriceBox);
  priceBox.SetRaycastTarget(false);
  plat::Text& price = AddLabel(priceBox.gameObject(), "Price", {0, 0}, {130, 70}, data.product.price, 30);
  price.SetRaycastTarget(false);
  item->textPrice = &price;
  if (data.product.ProductType == plat::sdk::ProductType::NonConsumable) {
    plat::Toggle& owned = VeltoEngine::UI::AddToggle(object, "Owned", {-100, -30}, "Owned");
    owned.GetComponent<plat::RectTransform>()->SetSizeDelta({36, 36});
    // The mark starts off and cannot be tapped. It is set without notifying, and ItemInAppUI gets
    // it below through toggleNonConsume, which stays unset for other product types.
    owned.SetIsOnWithoutNotify(false);
    owned.SetInteractable(false);
    if (plat::Transform* label = owned.transform().Find("Label")) {
      auto* rect = label->gameObject().GetComponent<plat::RectTransform>();
      rect->SetAnchoredPosition({70, 0});
      rect->SetSizeDelta({100, 36});
      if (auto* text = label->gameObject().GetComponent<plat::Text>()) text->SetFontSize(22);
    }
    item->toggleNonConsume = &owned;
  }

  auto* button = object.AddComponent<plat::Button>();
  button->SetTargetGraphic(&row);
  // The listener holds a Ref and checks it on each click, so a click after the item is gone does
  // nothing.
  const plat::Ref<ItemInAppUI> target(item);
  button->onClick().AddListener(*button, [target] {
    if (ItemInAppUI* product = target.Get()) product->Purchase();
  });
}

}  // namespace

void BuildShopPages(plat::GameObject& shopPanel, const StoreProducts& products) {
  auto* group = shopPanel.AddComponent<VeltoGroupTabNGUI>();
  group->AtleastOneTabChoosed = true;
  group->pageSwapTween = true;

  plat::GameObject& viewport = AddRect(shopPanel, "Viewport", {0, -20}, kViewport);
  viewport.AddComponent<plat::RectMask2D>();
  group->viewPort = viewport.GetComponent<plat::RectTransform>();

  const std::vector<std::string> tabs = products.Tabs();
  // The tabs share 480 units but are at most 260 wide: one tab gets 260, two get 240 each, three
  // get 160 each.
  const float tabWidth = tabs.empty() ? 0 : std::min(260.0f, (kViewport.x - 20) / static_cast<float>(tabs.size()));
  for (size_t t = 0; t < tabs.size(); ++t) {
    // Centres the row of tabs around x = 0 with gaps of 10. Two tabs of 240 land at -125 and 125;
    // three of 160 land at -170, 0 and 170.
    const float x = (static_cast<float>(t) - (static_cast<float>(tabs.size()) - 1) / 2) * (tabWidth + 10);
    plat::Button& button = VeltoEngine::UI::AddButton(shopPanel, "Tab" + tabs[t], {x, 310}, {tabWidth, 70}, tabs[t], {});
    auto* skin = button.GetComponent<plat::Image>();
    skin->SetColor(kTabNormal);
    button.SetTargetGraphic(skin);
    auto* tab = button.gameObject().AddComponent<VeltoTabNGUI>();
    tab->colorNormal = kTabNormal;
    tab->colorPressed = kTabPressed;
    group->GroupTab().push_back(tab);

    plat::GameObject& page = AddRect(viewport, "Page" + tabs[t], {0, 0}, kViewport);
    // Every page starts hidden and nothing here picks a first one; that is left to the tab group.
    page.SetActive(false);
    group->GroupLayer().push_back(&page.transform());
    // The first row's centre lies 10 below the viewport's top edge plus half a row: 280 - 60 - 10
    // = 210. The next rows follow 136 apart at 74, -62 and -198, and these four fit the height of
    // 560.
    float y = kViewport.y / 2 - kRowHeight / 2 - 10;
    for (const StoreProductData& data : products.products) {
      // Skipped products do not move y, so a page has no gaps and keeps the order of the products
      // data.
      if (data.tab != tabs[t]) continue;
      AddProduct(page, data, y);
      y -= kRowHeight + kRowGap;
    }
  }
}

}  // namespace Qorv::Tazzle
