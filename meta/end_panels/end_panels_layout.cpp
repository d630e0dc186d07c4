/*
 * Lays out the win panel, the lose panel and the two booster popups, and connects their controls
 * to the panel classes. Each function adds or creates the panel's component, fills its references
 * with the objects it builds, and binds buttons that call the panel's methods while it lives. The
 * win panel also depends on the top bar: its flying coins and star take their targets from the
 * counters passed in, so those must be built first. Small helpers supply the cash-button looks,
 * the notices and the full-size layers that these panels share.
 */
#include "meta/end_panels/end_panels_layout.h"

#include <memory>
#include <string>

#include "board/level_scene/board_sounds.h"
#include "framework/ui/ui_build.h"
#include "meta/boosters/buy_booster.h"
#include "meta/end_panels/end_panel_parts.h"
#include "meta/end_panels/not_enough_cash.h"
#include "meta/end_panels/panel_lose.h"
#include "meta/end_panels/reward_flight.h"
#include "meta/end_panels/win_panel.h"
#include "meta/player_record/player_data_variable.h"
#include "meta/settings/sound_objects.h"
#include "meta/shell/panel_layout.h"
#include "meta/widgets/record_counters.h"
#include "meta/widgets/top_bar_counters.h"
#include "platform/fx/feedback_player.h"
#include "platform/scene/game_object.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

namespace Qorv::Tazzle {
namespace {

using VeltoEngine::UI::AddImage;
using VeltoEngine::UI::AddLabel;
using VeltoEngine::UI::AddRect;
using VeltoEngine::UI::UIElement;

const plat::Color kCoin{1, 0.8f, 0.2f, 1};
const plat::Color kStar{1, 0.95f, 0.45f, 1};
const plat::Color kNotice{0.9f, 0.3f, 0.25f, 1};

// Makes a new sprite with just a name and a size, without asking the sprite library. Two calls
// with the same name give two separate sprites, so tell them apart by name and not by pointer.
plat::SpriteRef Look(const std::string& name) {
  auto sprite = std::make_shared<plat::Sprite>();
  sprite->name = name;
  sprite->size = {260, 80};
  return sprite;
}

// The component sits on the holder and not on the box it points to, so hiding the box leaves the
// component's own object active.
NotEnoughCash& AddNotice(plat::GameObject& parent, const std::string& name, plat::Vec2 at, const std::string& text) {
  plat::GameObject& holder = AddRect(parent, name, at, {360, 60});
  plat::Image& box = AddImage(holder, "Text", {0, 0}, {360, 60}, kNotice);
  // The notice lies over other controls, so it must not take their clicks.
  box.SetRaycastTarget(false);
  AddLabel(box.gameObject(), "Label", {0, 0}, {350, 56}, text, 26);
  auto* notice = holder.AddComponent<NotEnoughCash>();
  notice->textGO = &box.gameObject();
  box.gameObject().SetActive(false);
  return *notice;
}

// A layer of a panel that shows and closes at once.
UIElement& AddLayer(plat::GameObject& parent, const std::string& name) {
  // The layer is stretched over its parent, so its controls can be placed as if they were on the
  // panel itself.
  plat::GameObject& object = VeltoEngine::UI::AddStretchedRect(parent, name);
  auto* layer = object.AddComponent<UIElement>();
  layer->keyElement = name;
  return *layer;
}

}  // namespace

// Adds WinPanel to the HUD's own panel object, beside the UIElement already there. Call it once
// per panel, since each call adds a further component and a further set of controls.
WinPanel& LayOutWinPanel(UIElement& panel, const TopBarCounters& counters) {
  plat::GameObject& root = panel.gameObject();
  auto* win = root.AddComponent<WinPanel>();
  AddOpeningSound(root, kWinClip);
  win->moneyDisplay = &counters.money;
  win->starDisplay = &counters.stars;

  UIElement& main = AddLayer(root, "Main");
  plat::GameObject& content = main.gameObject();
  win->mainParent = &main;
  win->levelText = &AddLabel(content, "LevelText", {0, 140}, {400, 60}, "", 40);
  AddImage(content, "CoinIcon", {-40, 60}, {56, 56}, kCoin);
  win->textMoney = &AddLabel(content, "TextMoney", {40, 60}, {120, 60}, WinPanel::kCoinsShown, 44);
  plat::GameObject& star = AddImage(content, "Star", {0, -20}, {70, 70}, kStar).gameObject();
  win->star = &star;

  // The flight begins exactly over the coin icon, at the same place and size, so the coins seem to
  // leave it.
  auto* coins = AddRect(content, "FxCoin", {-40, 60}, {56, 56}).AddComponent<RewardFlight>();
  coins->count = 5;
  coins->color = kCoin;
  coins->target = counters.money.icon;
  // The counter's feedback as each coin arrives: its chime.
  auto* arrival = counters.money.gameObject().AddComponent<plat::FeedbackPlayer>();
  AddSoundStep(*arrival, kCoinsClip);
  // The panel and the chime's player live on different objects, the player on the top bar's
  // counter, so each has its own Ref and its own check. The money is claimed before the sound
  // plays.
  coins->onArrive = [w = plat::Ref<WinPanel>(win), a = plat::Ref<plat::FeedbackPlayer>(arrival)] {
    if (WinPanel* p = w.Get()) p->ClaimMoney();
    if (plat::FeedbackPlayer* player = a.Get()) player->PlayFeedbacks();
  };
  win->fxCoin = coins;
  // Starts over the star image and flies a single icon, a little smaller at 56 than the 70 of the
  // image.
  auto* flyingStar = AddRect(content, "FxStar", {0, -20}, {70, 70}).AddComponent<RewardFlight>();
  flyingStar->count = 1;
  flyingStar->iconSize = {56, 56};
  flyingStar->color = kStar;
  flyingStar->target = counters.stars.icon;
  flyingStar->onArrive = [w = plat::Ref<WinPanel>(win)] {
    if (WinPanel* p = w.Get()) p->ClaimStar();
  };
  win->fxStar = flyingStar;

  // The sequence sits on the "Main" layer, and its steps call StartCash and StartStar on the
  // panel, whose two flights were assigned above.
  win->startClaimPlayer = &AddClaimSequence(content, *win);

  // The panel keeps this button's whole object, while "WinNext" below is reached through its click
  // alone.
  win->btnX2 = &BindButton(content, "WinClaimX2", {0, -120}, {300, 80}, "x2 coins (ad)", *win,
                           [](WinPanel& p) { p.ClaimX2(); }).gameObject();
  BindButton(content, "WinNext", {0, -215}, {300, 80}, "Next", *win, [](WinPanel& p) { p.NextGame(); });
  return *win;
}

// Builds two layers in one panel: the revive offer, which starts visible, and the retry and home
// choice behind it.
PanelLose& LayOutPanelLose(UIElement& panel) {
  plat::GameObject& root = panel.gameObject();
  auto* lose = root.AddComponent<PanelLose>();
  AddOpeningSound(root, kLoseClip);

  UIElement& revive = AddLayer(root, "ReviveLayer");
  plat::GameObject& offer = revive.gameObject();
  lose->reviveLayer = &revive;
  // Both headings have the same place, so they are alternatives; the panel keeps each as an object
  // of its own that can be switched separately.
  lose->revive1 = &AddLabel(offer, "Revive1", {0, 150}, {400, 50}, "+1 slot", 36).gameObject();
  lose->revive2 = &AddLabel(offer, "Revive2", {0, 150}, {400, 50}, "Keep playing", 36).gameObject();
  plat::Text& des = AddLabel(offer, "DesText", {0, 80}, {400, 90}, "", 24);
  lose->desText = &des;
  // The price is read once, while the panel is laid out, and becomes part of the label; the click
  // itself only calls ReviveCash.
  plat::Button& cash = BindButton(offer, "ReviveCash", {0, -20}, {300, 80},
                                  "Revive: " + std::to_string(PanelLose::ReviveCashPrice()) + " coins", *lose,
                                  [](PanelLose& p) { p.ReviveCash(); });
  // The panel needs the button's image, not the button, to swap between the two looks below. This
  // relies on the image being on the button's own object.
  lose->btnReviveCash = cash.gameObject().GetComponent<plat::Image>();
  lose->enableBtn = Look("button_cash_enabled");
  lose->disableBtn = Look("button_cash_disabled");
  BindButton(offer, "ReviveAds", {0, -115}, {300, 80}, "Revive (ad)", *lose, [](PanelLose& p) { p.ReviveWathADS(); });
  BindButton(offer, "ReviveClose", {0, -210}, {300, 70}, "No thanks", *lose, [](PanelLose& p) { p.CloseRevive(); });
  lose->notEnoughCash = &AddNotice(offer, "NotEnoughCash", {0, 40}, "Not enough coins!");

  UIElement& main = AddLayer(root, "MainLayer");
  // Hidden from the start so that its buttons do not show through the revive offer.
  main.gameObject().SetActive(false);
  lose->mainLayer = &main;
  BindButton(main.gameObject(), "LoseRetry", {0, 20}, {260, 80}, "Retry", *lose, [](PanelLose& p) { p.Retry(); });
  BindButton(main.gameObject(), "LoseHome", {0, -100}, {260, 80}, "Home", *lose, [](PanelLose& p) { p.ExitGame(); });
  return *lose;
}

// The panel's own close button is turned off because "BuyClose" takes its place and leaves through
// ClosePopup.
BuyBooster& AddBuyBooster(plat::GameObject& parent) {
  auto& popup = AddPanel<BuyBooster>(parent, "BuyBooster", "", {460, 600}, /*closeButton=*/false);
  plat::GameObject& root = popup.gameObject();
  // Search for the title before adding any label: the panel's children are still those AddPanel
  // made, while later the search could find the description or a button's label instead.
  popup.title = root.GetComponentInChildren<plat::Text>(true);  // the panel's title
  popup.banners.push_back(&AddImage(root, "Banner", {0, 130}, {200, 120}, {0.33f, 0.24f, 0.62f, 1}));
  plat::Text& des = AddLabel(root, "Des", {0, 20}, {400, 80}, "", 26);
  popup.des = &des;
  // The booster type is read at the click and not here, so one popup can serve whichever booster
  // it is currently set to.
  plat::Button& coin = BindButton(root, "BuyCoin", {0, -80}, {300, 80}, "100 coins", popup,
                                  [](BuyBooster& p) { p.BuyCoin(static_cast<int>(p.boosterType())); });
  popup.btnReviveCash = coin.gameObject().GetComponent<plat::Image>();
  popup.enableBtn = Look("button_cash_enabled");
  popup.disableBtn = Look("button_cash_disabled");
  BindButton(root, "BuyAds", {0, -170}, {300, 80}, "Free (ad)", popup, [](BuyBooster& p) { p.WatchADS(); });
  BindButton(root, "BuyClose", {0, -255}, {220, 60}, "Close", popup, [](BuyBooster& p) { p.ClosePopup(); });
  popup.notEnoughCash = &AddNotice(root, "NotEnoughCash", {0, 60}, "Not enough coins!");
  // Both notices use the same spot but have separate components, so each refusal can show its own
  // text.
  popup.coffeeInQueue = &AddNotice(root, "CoffeeInQueue", {0, 60}, "The cups are still moving!");
  return popup;
}

// Unlike the purchase popup, this one has a fixed title and leaves the close button to AddPanel's
// default; its one added button calls Claim.
ClaimBooster& AddClaimBooster(plat::GameObject& parent) {
  auto& popup = AddPanel<ClaimBooster>(parent, "ClaimBooster", "Free booster", {460, 520});
  plat::GameObject& root = popup.gameObject();
  popup.banners.push_back(&AddImage(root, "Banner", {0, 100}, {200, 120}, {0.33f, 0.24f, 0.62f, 1}));
  plat::Text& des = AddLabel(root, "Des", {0, -10}, {400, 80}, "", 26);
  popup.des = &des;
  BindButton(root, "ClaimBoosterClaim", {0, -110}, {260, 80}, "Claim", popup, [](ClaimBooster& p) { p.Claim(); });
  return popup;
}

}  // namespace Qorv::Tazzle
