/*
 * Builds the daily-reward box and its claim panel out of plain rects, images, labels and buttons,
 * and wires them to each other. LayOutDailyRewardBox sets up the claim panel first, then puts a
 * grid and the BoxDailyReward list on one "Days" object and hands that list its cell template,
 * icons, countdown and claim panel. Clicks and the list's data event come back to the list through
 * a checked Ref.
 */
#include "meta/daily_reward/daily_reward_layout.h"

#include <string>

#include "board/level_data/booster_type.h"
#include "framework/ui/ui_build.h"
#include "framework/ui/ui_element.h"
#include "framework/ui/ui_grid.h"
#include "meta/daily_reward/box_daily_reward.h"
#include "meta/daily_reward/panel_claim_reward.h"
#include "platform/render/sprite_library.h"
#include "platform/scene/game_object.h"
#include "platform/scene/transform.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

namespace Qorv::Tazzle {
namespace {

using VeltoEngine::UI::AddButton;
using VeltoEngine::UI::AddImage;
using VeltoEngine::UI::AddLabel;
using VeltoEngine::UI::AddRect;

// Cells are 110 x 150, so this pitch leaves 10 units between columns and 15 between rows.
constexpr plat::Vec2 kCellSpacing{120, 165};
const plat::Color kCountdownColor{0.1f, 0.11f, 0.16f, 1};
const plat::Color kCoinColor{0.98f, 0.8f, 0.2f, 1};
const plat::Color kBoosterColor{0.45f, 0.8f, 0.95f, 1};

// A path the library does not have yet is registered at 96 x 96, so the caller gets a sprite
// reference either way.
plat::SpriteRef Icon(const std::string& path) {
  if (plat::SpriteRef sprite = plat::SpriteLibrary::Find(path)) return sprite;
  return plat::SpriteLibrary::Register(path, {96, 96});
}

// PanelClaimReward::Show indexes this list with the booster's number, so the order of
// kBoosterTypes has to agree with those numbers.
std::vector<plat::SpriteRef> BoosterIcons() {
  std::vector<plat::SpriteRef> icons;
  for (BoosterType type : kBoosterTypes) icons.push_back(Icon("Sprites/Boosters/" + std::string(BoosterTypeName(type))));
  return icons;
}

void LayOutClaimPanel(PanelClaimReward& claim) {
  plat::GameObject& panel = claim.gameObject();
  // Both panels call this child "Close"; the new names tell the two buttons apart.
  if (plat::Transform* close = panel.transform().Find("Close")) close->gameObject().SetName("ClaimRewardClose");
  plat::GameObject& coin = AddRect(panel, "LayerCoin", {0, 20}, {360, 120});
  plat::Image& coinIcon = AddImage(coin, "Icon", {-80, 0}, {96, 96}, kCoinColor);
  coinIcon.SetSprite(Icon("Sprites/Icons/coin"));
  claim.textCoin = &AddLabel(coin, "Quantity", {60, 0}, {200, 96}, "", 48);
  plat::GameObject& item = AddRect(panel, "LayerItem", {0, 20}, {360, 120});
  claim.iconItem = &AddImage(item, "Icon", {-80, 0}, {96, 96}, kBoosterColor);
  claim.textQuantityItem = &AddLabel(item, "Quantity", {60, 0}, {200, 96}, "", 48);
  // Both layers sit at the same place and start hidden; Show turns on the one that fits the
  // reward.
  coin.SetActive(false);
  item.SetActive(false);
  claim.layerCoin = &coin;
  claim.layerItem = &item;
  claim.icons = BoosterIcons();
  claim.placement = "DailyReward";
}

}  // namespace

BoxDailyReward& LayOutDailyRewardBox(VeltoEngine::UI::UIElement& box, PanelClaimReward& claim) {
  LayOutClaimPanel(claim);
  plat::GameObject& panel = box.gameObject();

  // Room for 4 x 2 cells, 480 by 330; seven days fill a row of four and a row of three.
  plat::GameObject& days = AddRect(panel, "Days", {0, 130}, {4 * kCellSpacing.x, 2 * kCellSpacing.y});
  auto* grid = days.AddComponent<VeltoEngine::UI::UIGrid>();
  grid->col = 4;
  grid->cellSize = kCellSpacing;
  grid->alignment = {0.5f, 0.5f};
  auto* list = days.AddComponent<BoxDailyReward>();
  list->attachMent = &days;
  list->templateItem = ItemDailyReward::CellTemplate();
  list->container = &box;
  list->panelClaimReward = &claim;
  list->iconCash = Icon("Sprites/Icons/coin");
  list->boosterIcon = BoosterIcons();
  // The handlers below capture this Ref instead of the raw pointer and test it at each call, so a
  // click that outlives the list does nothing.
  const plat::Ref<BoxDailyReward> target(list);
  (*list->onDataAction).emplace_back();
  list->onDataAction->back().AddListener(*list, [target](const std::any& data) {
    if (BoxDailyReward* b = target.Get()) b->ClaimReward(data);
  });

  plat::Image& countdown = AddImage(panel, "TimeCountdown", {0, -170}, {320, 100}, kCountdownColor);
  AddLabel(countdown.gameObject(), "Caption", {0, 25}, {300, 36}, "Next reward in", 26);
  list->txtTimeCountdown = &AddLabel(countdown.gameObject(), "Time", {0, -18}, {300, 50}, "", 40);
  // The countdown shares its centre with the claim buttons added next, so the two are meant to be
  // visible in turn; the buttons start shown.
  countdown.gameObject().SetActive(false);
  list->bgTimeCountdown = &countdown.gameObject();

  plat::GameObject& claimLayer = AddRect(panel, "ClaimLayer", {0, -170}, {440, 80});
  AddButton(claimLayer, "Claim", {-110, 0}, {200, 70}, "Claim", [target] {
    if (BoxDailyReward* b = target.Get()) b->Claim();
  });
  AddButton(claimLayer, "ClaimX2", {110, 0}, {200, 70}, "Claim x2", [target] {
    if (BoxDailyReward* b = target.Get()) b->ClaimX2();
  });
  list->claimLayer = &claimLayer;

  // The panel's close button is the box's back button.
  if (plat::Transform* close = panel.transform().Find("Close")) {
    close->gameObject().SetName("DailyRewardBack");
    if (auto* button = close->gameObject().GetComponent<plat::Button>()) {
      // Back runs before Close, and both go through the list component rather than the `box`
      // element.
      button->onClick().AddListener(*button, [target] {
        if (BoxDailyReward* b = target.Get()) {
          b->Back();
          b->Close();
        }
      });
    }
  }
  return *list;
}

}  // namespace Qorv::Tazzle
