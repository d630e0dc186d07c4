/*
 * Builds the win, lose and bonus panels. Each builder makes the objects, adds the controller
 * component to the panel and stores in it pointers to the parts it works with later. Parts that
 * open and close on their own are UIElements made by AddStep, and those not wanted at opening are
 * switched off before the builder returns. Taps on the win and lose panels go to their controllers
 * through BindButton. The reward flights and the bonus panel's buttons instead hold refs that are
 * looked up and null-checked at each call.
 */
#include "sibling_game/ui/end_panels_layout.h"

#include <memory>
#include <string>

#include "framework/ui/ui_build.h"
#include "framework/ui/ui_element.h"
#include "meta/end_panels/end_panel_parts.h"
#include "meta/end_panels/reward_flight.h"
#include "meta/player_record/player_data_variable.h"
#include "meta/shell/panel_layout.h"
#include "platform/localization/localization.h"
#include "platform/scene/game_object.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "sibling_game/level_data/game_config.h"
#include "sibling_game/ui/home_counters.h"
#include "sibling_game/ui/panel_bonus_score.h"
#include "sibling_game/ui/panel_lose.h"
#include "sibling_game/ui/result_panel_frame.h"
#include "sibling_game/ui/win_panel.h"

namespace Qorv::Loftra {
namespace {

using VeltoEngine::UI::AddButton;
using VeltoEngine::UI::AddImage;
using VeltoEngine::UI::AddLabel;
using VeltoEngine::UI::AddRect;
using VeltoEngine::UI::UIElement;
using Tazzle::BindButton;

const plat::Color kCoin{1, 0.8f, 0.2f, 1};
const plat::Color kStar{1, 0.95f, 0.45f, 1};
const plat::Color kPack{0.55f, 0.4f, 0.8f, 1};
const plat::Color kCounter{0.16f, 0.30f, 0.52f, 1};

// The English text is itself the key into the "Game" table, so rewording a string here also
// changes which entry is looked up.
std::string Tr(const char* key) { return plat::Localization::GetString("Game", key); }

// A part of a panel shown and closed through its own element.
UIElement& AddStep(plat::GameObject& parent, const std::string& name, plat::Vec2 at, plat::Vec2 size,
                   const std::string& text) {
  plat::GameObject& object = AddRect(parent, name, at, size);
  // The label is as large as the step, so with raycasts on it would take the taps meant for
  // whatever lies under it.
  AddLabel(object, "Text", {0, 0}, size, text, 32).SetRaycastTarget(false);
  auto* step = object.AddComponent<UIElement>();
  // Key and object name are the same string, as they are for the bonus panel's element.
  step->keyElement = name;
  return *step;
}

// A counter of the panel's own top bar: the record's value on a button.
template <typename Counter>
Counter& AddCounter(plat::GameObject& parent, const char* name, plat::Vec2 at, plat::Color icon) {
  plat::Image& back = AddImage(parent, name, at, {200, 70}, kCounter);
  back.SetRaycastTarget(false);
  AddImage(back.gameObject(), "Icon", {-65, 0}, {50, 50}, icon).SetRaycastTarget(false);
  auto* counter = back.gameObject().template AddComponent<Counter>();
  // Counter must have a `moneyText` field. The star display has one too, so a single helper serves
  // both counters.
  counter->moneyText = &AddLabel(back.gameObject(), "Value", {25, 0}, {130, 60}, "0", 32);
  return *counter;
}

// Makes a new sprite known by its name, "booster_" plus the item's name. The cast is unchecked, so
// `booster` must be a valid BoosterItem value; the one caller passes 0 to 3.
plat::SpriteRef BoosterIcon(int32_t booster) {
  auto sprite = std::make_shared<plat::Sprite>();
  sprite->name = "booster_" + std::string(BoosterItemName(static_cast<BoosterItem>(booster)));
  sprite->size = {120, 120};
  return sprite;
}

}  // namespace

// Builds the two counters first, because the coin and star flights below take them as targets. The
// main step and the star-unlock notice are siblings in the frame, so either can be hidden without
// the other.
UIElement& AddTrayWinPanel(plat::GameObject& canvas) {
  const ResultPanel panel = AddResultPanel(canvas, "PopupWin", Tr("Level complete!"), {560, 700});
  plat::GameObject& frame = panel.frame;
  auto* win = panel.element.gameObject().AddComponent<WinPanel>();
  auto& money = AddCounter<MoneyDisplay>(frame, "WinMoneyDisplay", {-120, 420}, kCoin);
  auto& stars = AddCounter<StarDisplay>(frame, "WinStarDisplay", {120, 420}, kStar);
  win->moneyDisplay = &money;
  win->starDisplay = &stars;

  // The step's own text is empty because its labels are added one by one below. LevelText and
  // TextMoney also start empty and are handed to WinPanel.
  UIElement& main = AddStep(frame, "WinMain", {0, -40}, {520, 560}, "");
  plat::GameObject& content = main.gameObject();
  win->mainParent = &main;
  win->levelText = &AddLabel(content, "LevelText", {0, 190}, {400, 60}, "", 40);
  AddImage(content, "CoinIcon", {-40, 110}, {56, 56}, kCoin).SetRaycastTarget(false);
  win->textMoney = &AddLabel(content, "TextMoney", {40, 110}, {120, 60}, "", 44);
  plat::GameObject& star = AddRect(content, "Star", {0, 20}, {300, 70});
  AddImage(star, "Icon", {-40, 0}, {64, 64}, kStar).SetRaycastTarget(false);
  // The same constant sets the number shown here and the count of stars that fly, so the two can't
  // drift apart.
  AddLabel(star, "Count", {40, 0}, {120, 60}, std::to_string(WinPanel::kStarsPerWin), 40);
  win->star = &star;

  // Five coins fly to the panel's coin counter, each paying on arrival;
  // the stars fly to the star counter and only redraw it.
  auto* coins = AddRect(content, "FxCoin", {-40, 110}, {56, 56}).AddComponent<Tazzle::RewardFlight>();
  coins->count = 5;
  coins->color = kCoin;
  coins->target = &money.gameObject();
  // The callback runs later, when a coin lands. It looks the panel up through a Ref each time, so
  // a panel destroyed in the meantime is skipped, not dereferenced.
  coins->onArrive = [w = plat::Ref<WinPanel>(win)] {
    if (WinPanel* p = w.Get()) p->ClaimMoney();
  };
  win->fxCoin = coins;
  // Sits at {-40, 0} in the star row, exactly on that row's icon, just as FxCoin shares {-40, 110}
  // with CoinIcon. Move an icon and its flight object together.
  auto* flyingStars = AddRect(star, "FxStar", {-40, 0}, {64, 64}).AddComponent<Tazzle::RewardFlight>();
  flyingStars->count = WinPanel::kStarsPerWin;
  flyingStars->iconSize = {50, 50};
  flyingStars->color = kStar;
  flyingStars->target = &stars.gameObject();
  flyingStars->onArrive = [s = plat::Ref<StarDisplay>(&stars)] {
    if (StarDisplay* counter = s.Get()) counter->UpdateTrigger();
  };
  win->fxStar = flyingStars;

  // Keep this after the counters and both flights are set on `win`, so the sequence is given a
  // panel that already has them.
  win->startClaimPlayer = &Tazzle::AddClaimSequence(content, *win);

  // `btnX2` holds the button's object, not the Button, so the offer can be shown or hidden as a
  // whole. No pointer to WinNext is kept.
  win->btnX2 = &BindButton(content, "WinX2", {0, -90}, {320, 80}, Tr("x2 coins (ad)"), *win,
                           [](WinPanel& p) { p.ClaimX2(); }).gameObject();
  BindButton(content, "WinNext", {0, -190}, {320, 80}, Tr("Next"), *win, [](WinPanel& p) { p.NextGame(); });

  // The notice has the same position and size as WinMain, and its OK button lands on the same spot
  // as WinNext, {0, -190}. The two must therefore not be on show together, which is why it starts
  // inactive.
  UIElement& unlock = AddStep(frame, "WinUnlockStar", {0, -40}, {520, 560}, Tr("Stars unlocked! Win levels to earn them"));
  BindButton(unlock.gameObject(), "WinUnlockStarClose", {0, -190}, {260, 80}, Tr("OK"), *win,
       [](WinPanel& p) { p.CloseUnlockStar(); });
  unlock.gameObject().SetActive(false);
  win->unlockStar = &unlock;
  return panel.element;
}

// Opens with step 1 and the pack on show and the other steps off. PanelLose gets every step and
// the pack, and all the buttons call its methods, so moving between steps is its job alone.
UIElement& AddTrayLosePanel(plat::GameObject& canvas) {
  const ResultPanel panel = AddResultPanel(canvas, "PopupLose", Tr("Out of space"), {560, 640});
  plat::GameObject& frame = panel.frame;
  auto* lose = panel.element.gameObject().AddComponent<PanelLose>();
  lose->playerData = PlayerDataVariable::Instance();
  lose->mainPopup = &panel.element;

  UIElement& step1 = AddStep(frame, "LoseStep1", {0, 160}, {500, 90}, Tr("Clear four cells and keep playing?"));
  step1.SetIsActive(true);  // the panel opens on the revive offer
  lose->step1 = &step1;
  UIElement& step3 = AddStep(frame, "LoseStep3", {0, 120}, {500, 90}, Tr("Level failed"));
  BindButton(step3.gameObject(), "LoseTryAgain", {0, -150}, {300, 80}, Tr("Try again"), *lose,
       [](PanelLose& p) { p.TryAgain(); });
  step3.gameObject().SetActive(false);
  lose->step3 = &step3;

  // The pack hangs on the frame, not on step 1, so the pay buttons can stay up while the text
  // above them changes to the second offer. It has to be hidden for step 3: LoseTryAgain ends up
  // at y 120 - 150 = -30 in the frame and LosePlayOn at -20 - 40 = -60, and both are 80 high, so
  // they would overlap.
  plat::GameObject& pack = AddRect(frame, "Pack", {0, -20}, {500, 300});
  AddImage(pack, "PackIcon", {0, 80}, {110, 110}, kPack).SetRaycastTarget(false);
  // The price in the label comes from PanelLose's constant, so changing it there updates the text
  // as well.
  lose->btnPlayOn = &BindButton(pack, "LosePlayOn", {0, -40}, {320, 80},
                                Tr("Play on") + " " + std::to_string(PanelLose::kRevivePrice), *lose,
                                [](PanelLose& p) { p.PlayOn(); });
  BindButton(pack, "LoseReviveAds", {0, -135}, {320, 80}, Tr("Play on (ad)"), *lose, [](PanelLose& p) { p.ReviveWatch(); });
  lose->pack = &pack;

  // The second offer lies over the first one's text; it takes no taps.
  UIElement& second = AddStep(frame, "LoseRevivePopup", {0, 160}, {500, 90}, "");
  // Step 2 lies inside this popup and each has its own active flag. Both must be switched on
  // before the second offer can be seen.
  second.gameObject().SetActive(false);
  lose->mainRevivePopup = &second;
  UIElement& step2 = AddStep(second.gameObject(), "LoseStep2", {0, 0}, {500, 90}, Tr("Are you sure? Your progress will be lost"));
  step2.gameObject().SetActive(false);
  lose->step2 = &step2;

  // Calls PanelLose, not the element, so the X can lead on to the next step instead of shutting
  // the panel at once.
  BindButton(frame, "LoseClose", {230, 280}, {70, 70}, "X", *lose, [](PanelLose& p) { p.Close(); });
  return panel.element;
}

// The coin and booster layers fill the same rectangle, so just one should be seen at a time. Both
// are built active and handed to PanelBonusScore.
UIElement& AddTrayBonusPanel(plat::GameObject& canvas, plat::Button& opener) {
  // AddPanelObject and FinishPanel both take the window size; one constant keeps them equal.
  constexpr plat::Vec2 kWindow{480, 460};
  plat::GameObject& root = Tazzle::AddPanelObject(canvas, "PanelBonus", Tr("Bonus"), kWindow);
  auto* element = root.AddComponent<UIElement>();
  element->keyElement = "PanelBonus";
  // No standard close button is asked for, which leaves "BonusClose" as the way out built here.
  Tazzle::FinishPanel(*element, kWindow, /*closeButton=*/false);
  auto* bonus = root.AddComponent<PanelBonusScore>();
  plat::GameObject& coin = AddRect(root, "LayerCoin", {0, 40}, {400, 160});
  AddImage(coin, "Icon", {-60, 0}, {90, 90}, kCoin).SetRaycastTarget(false);
  bonus->textCoin = &AddLabel(coin, "Text", {60, 0}, {160, 70}, "", 48);
  bonus->layerCoin = &coin;
  plat::GameObject& item = AddRect(root, "LayerItem", {0, 40}, {400, 160});
  bonus->iconItem = &AddImage(item, "Icon", {0, 0}, {120, 120}, {1, 1, 1, 1});
  bonus->iconItem->SetRaycastTarget(false);
  bonus->layerItem = &item;
  // The position in `icons` is the BoosterItem value, so icons[2] is the picture of booster 2.
  // Keep the order.
  for (int32_t b = 0; b < 4; ++b) bonus->icons.push_back(BoosterIcon(b));
  const plat::Ref<UIElement> self(element);
  AddButton(root, "BonusClose", {0, -150}, {240, 80}, Tr("Claim"), [self] {
    if (UIElement* panel = self.Get()) panel->Close();
  });
  // The opener lies outside this panel and may outlive it, so a tap looks the panel up first and
  // does nothing once it is gone.
  opener.onClick().AddListener(root, [self] {
    if (UIElement* panel = self.Get()) panel->Show();
  });
  return *element;
}

}  // namespace Qorv::Loftra
