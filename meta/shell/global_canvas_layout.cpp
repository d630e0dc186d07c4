/*
 * Builds the overlay canvas in code. The root first gets its canvas, raycaster and GlobalCanvas
 * component; the panels are then added as its children, and most are stored in a GlobalCanvas
 * field so that the component can reach them later. Creation order matters, because later children
 * lie over earlier ones. Controls on the debug panel reach back to the component through a checked
 * reference, so a callback finds out at call time whether it still exists.
 */
#include "meta/shell/global_canvas_layout.h"

#include <string>

#include "framework/ui/tween_tracks.h"
#include "framework/ui/ui_build.h"
#include "meta/daily_reward/daily_reward_layout.h"
#include "meta/daily_reward/panel_claim_reward.h"
#include "meta/shell/global_canvas.h"
#include "meta/shell/panel_layout.h"
#include "meta/shell/rate_box_layout.h"
#include "meta/shell/shop_layout.h"
#include "platform/scene/game_object.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/image.h"
#include "platform/ui/input_field.h"
#include "platform/ui/toggle.h"

namespace Qorv::Tazzle {
namespace {

using VeltoEngine::UI::AddButton;
using VeltoEngine::UI::AddImage;
using VeltoEngine::UI::AddLabel;
using VeltoEngine::UI::AddStretchedRect;
using VeltoEngine::UI::UIElement;

void AddDebugPanel(plat::GameObject& canvas, GlobalCanvas& global) {
  UIElement& panel = AddPanel(canvas, "DebugPanel", "Debug", {460, 700});
  plat::GameObject& object = panel.gameObject();
  const plat::Ref<GlobalCanvas> target(&global);
  // Turns a member function of GlobalCanvas into a button callback. The reference is captured by
  // value and tested on each tap, so a button that outlives the component does nothing.
  auto call = [target](auto action) {
    return [target, action] {
      if (GlobalCanvas* g = target.Get()) (g->*action)();
    };
  };
  AddButton(object, "AddMoney", {0, 200}, {300, 70}, "+100 coins", call(&GlobalCanvas::AddMoney));
  AddButton(object, "RemoveMoney", {0, 115}, {300, 70}, "-100 coins", call(&GlobalCanvas::RemoveMoney));
  plat::InputField& level = VeltoEngine::UI::AddInputField(object, "LevelField", {0, 30}, {300, 70}, "Level");
  // The field is limited to integers, but ChangeLevel still receives the raw text and has to do
  // the conversion itself.
  level.SetContentType(plat::InputContentType::IntegerNumber);
  level.onEndEdit().AddListener(level, [target](const std::string& text) {
    if (GlobalCanvas* g = target.Get()) g->ChangeLevel(text);
  });
  plat::Toggle& sandbox = VeltoEngine::UI::AddToggle(object, "AdjustE", {-150, -60}, "Sandbox");
  sandbox.onValueChanged().AddListener(sandbox, [target](bool on) {
    if (GlobalCanvas* g = target.Get()) g->ChangeAttributionEnvironment(on);
  });
  plat::Toggle& automation = VeltoEngine::UI::AddToggle(object, "Automation", {-150, -140}, "Automation");
  automation.onValueChanged().AddListener(automation, [target](bool on) {
    if (GlobalCanvas* g = target.Get()) g->AutomationMode(on);
  });
  global.debugPanel = &panel;
  global.attributionSandbox = &sandbox;
  global.automation = &automation;
}

}  // namespace

GlobalCanvas& BuildGlobalCanvas(plat::GameObject& root, const StoreProducts* products) {
  auto* canvas = root.AddComponent<plat::Canvas>();
  canvas->SetSortingOrder(GlobalCanvas::kSortingOrder);
  root.AddComponent<plat::GraphicRaycaster>();
  auto* global = root.AddComponent<GlobalCanvas>();

  UIElement& shop = AddPanel(root, "ShopPanel", "Shop", {520, 900});
  // Without products the shop keeps its window, title and close button but gets no pages.
  if (products) BuildShopPages(shop.gameObject(), *products);
  global->shopPanel = &shop;
  UIElement& rate = AddPanel(root, "BoxRate", "Enjoying the game?", {460, 420});
  BuildRateBox(rate.gameObject());
  global->boxRate = &rate;
  UIElement& daily = AddPanel(root, "DailyReward", "Daily reward", {500, 820});
  global->dailyreward = &daily.gameObject();
  // The claim panel is created inside this call, after the daily box, so it lies over it. It goes
  // straight to the daily layout and is not kept in a GlobalCanvas field.
  LayOutDailyRewardBox(daily, AddPanel<PanelClaimReward>(root, "PanelClaimReward", "Reward", {420, 420}));
  PanelReward& reward = AddPanel<PanelReward>(root, "PanelReward", "Rewards", {460, 620});
  // Must run before the first ShowRewards, which fills no rows while the list box is unset. With
  // rows 90 high, four take 360 of the 400 available here.
  reward.SetUpList(VeltoEngine::UI::AddRect(reward.gameObject(), "Content", {0, 20}, {400, 400}));
  global->panelReward = &reward;
  AddDebugPanel(root, *global);

  // Last, so it lies over every panel while active.
  plat::GameObject& blocker = AddStretchedRect(root, "BlockTouch");
  // Alpha 0 keeps the image invisible, yet it is still there as a target for touches.
  blocker.AddComponent<plat::Image>()->SetColor({0, 0, 0, 0});
  blocker.SetActive(false);
  global->blockTouch = &blocker;
  return *global;
}

}  // namespace Qorv::Tazzle
