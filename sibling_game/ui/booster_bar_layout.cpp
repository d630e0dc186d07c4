/*
 * Lays out the booster buttons and turns a press into an armed booster. A click on the main or the
 * buy button runs BoosterButton::Execute, which invokes OnExecute, and the listener bound here
 * passes the type to ArmBooster. That function writes to shared assets found by name, or calls the
 * board directly, so the buttons hold no reference to the cells or rockets. Whether a booster may
 * be used is decided in BoosterButton, not here.
 */
#include "sibling_game/ui/booster_bar_layout.h"

#include <iterator>
#include <string>

#include "framework/ui/ui_build.h"
#include "platform/assets/asset_database.h"
#include "platform/assets/variable.h"
#include "platform/events/signal.h"
#include "platform/fx/feedback_player.h"
#include "platform/fx/feedback_steps.h"
#include "platform/scene/game_object.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "sibling_game/board/level_manager.h"
#include "sibling_game/scene/tray_templates.h"
#include "sibling_game/ui/booster_button.h"
#include "sibling_game/ui/screen_anchor.h"

namespace Qorv::Loftra {
namespace {

using VeltoEngine::UI::AddImage;
using VeltoEngine::UI::AddLabel;
using VeltoEngine::UI::AddRect;
using VeltoEngine::UI::AddStretchedRect;

// Together with the gap this sets the step between button centres: 110 + 24 = 134.
constexpr plat::Vec2 kButtonSize{110, 110};
constexpr float kButtonGap = 24;
constexpr float kBarLift = 90;  // from the bottom of the screen
const plat::Color kStockColor{0.25f, 0.7f, 0.3f, 1};
const plat::Color kBuyColor{0.98f, 0.78f, 0.18f, 1};
const plat::Color kLockColor{0.35f, 0.35f, 0.4f, 1};
const plat::Color kArrowColor{1, 0.9f, 0.2f, 1};

// There is no default label, so a compiler that checks switches over enums can point out a booster
// without a colour; a value outside the enum falls through to white.
plat::Color BoosterColor(BoosterItem type) {
  switch (type) {
    case BoosterItem::NEW_TRAYS: return {0.30f, 0.62f, 0.90f, 1};
    case BoosterItem::HAMER: return {0.85f, 0.55f, 0.20f, 1};
    case BoosterItem::ROCKET: return {0.90f, 0.30f, 0.30f, 1};
    case BoosterItem::SWAP_TRAY: return {0.45f, 0.75f, 0.35f, 1};
  }
  return plat::Color::White();
}

// Creates the button's objects and hands them to BoosterButton, which later fills in the texts and
// chooses the visible layers. The texts and badges made here are only starting content.
void AddBoosterButton(plat::GameObject& bar, BoosterItem type, float x) {
  const std::string name(BoosterItemName(type));
  plat::GameObject& object = AddImage(bar, "Booster_" + name, {x, 0}, kButtonSize, BoosterColor(type)).gameObject();
  auto* booster = object.AddComponent<BoosterButton>();
  booster->boosterType = type;
  // The click handler holds a reference that is resolved at each press, not a raw pointer, so a
  // press that arrives after the component is gone does nothing.
  const plat::Ref<BoosterButton> self(booster);
  const auto execute = [self] {
    if (BoosterButton* b = self.Get()) b->Execute();
  };

  // Unlocked: the name, and the stock in a badge or the price to buy one.
  plat::GameObject& base = AddStretchedRect(object, "BaseLayer");
  // The label lies over the button's image, so it must not catch the pointer itself.
  AddLabel(base, "Name", {0, 0}, {kButtonSize.x - 8, 50}, name, 16).SetRaycastTarget(false);
  plat::GameObject& stock = AddImage(base, "LayerExistItem", {42, 42}, {40, 40}, kStockColor).gameObject();
  booster->quantity = &AddLabel(stock, "Quantity", {0, 0}, {40, 40}, "0", 24);
  plat::GameObject& buy = AddImage(base, "LayerBuyItem", {0, -42}, {90, 34}, kBuyColor).gameObject();
  booster->priceBooster = &AddLabel(buy, "Price", {0, 0}, {90, 34}, "", 22);
  auto* buyButton = buy.AddComponent<plat::Button>();
  // The buy badge has a button of its own but shares the handler, so pressing it arms the booster
  // just as the main button does; no coins are taken at this point.
  buyButton->onClick().AddListener(*booster, execute);
  booster->btnBuy = buyButton;
  // Locked: the level it opens at.
  plat::GameObject& lock = AddImage(object, "LockLayer", {0, 0}, kButtonSize, kLockColor).gameObject();
  booster->unlockLevelText = &AddLabel(lock, "UnlockLevel", {0, 0}, {kButtonSize.x - 8, 50}, "", 22);
  plat::GameObject& arrow = AddImage(object, "TutorialArrow", {0, 95}, {40, 50}, kArrowColor).gameObject();
  AddLabel(arrow, "Arrow", {0, 0}, {40, 50}, "v", 34);
  // Hidden from the start; BoosterButton::UpdateView decides when it shows.
  arrow.SetActive(false);
  booster->baseLayer = &base;
  booster->layerExistItem = &stock;
  booster->layerBuyItem = &buy;
  booster->lockLayer = &lock;
  booster->tutorialArrow = &arrow;

  // Played by BoosterButton when a use finds no stock and is paid in coins.
  auto* player = object.AddComponent<plat::FeedbackPlayer>();
  player->AddStep<plat::ScalePunchStep>(&object.transform(), 0.3f, 0.2f);
  booster->buyPlayer = player;
  // The type is captured by value here, so changing boosterType on the component later would not
  // change what a press arms.
  booster->OnExecute.AddListener(*booster, [type] { ArmBooster(type); });
  auto* button = object.AddComponent<plat::Button>();
  button->onClick().AddListener(*booster, execute);
  booster->btnMain = button;
}

}  // namespace

void ArmBooster(BoosterItem type) {
  const auto hammer = plat::AssetDatabase::GetOrCreate<plat::BoolGameEvent>(kHammerEventAsset);
  const auto show = plat::AssetDatabase::GetOrCreate<plat::BoolGameEvent>(kRocketShowAsset);
  const auto swap = plat::AssetDatabase::GetOrCreate<plat::BoolVariable>(kAllowSwapAsset);
  // The other boosters are disarmed before the chosen one is armed, so two are not left armed
  // together. The two events are raised with false even if nothing was armed, while the swap
  // variable is written only when it is set.
  if (type != BoosterItem::HAMER) hammer->Raise(false);
  if (type != BoosterItem::ROCKET) show->Raise(false);
  if (type != BoosterItem::SWAP_TRAY && swap->Value()) swap->SetValue(false);
  switch (type) {
    // This booster has no armed state: it acts on the board at once, and without a board the press
    // only disarms the others.
    case BoosterItem::NEW_TRAYS:
      if (LevelManager* board = LevelManager::InstanceRaw()) board->SwapTray();
      break;
    case BoosterItem::HAMER: hammer->Raise(true); break;
    case BoosterItem::ROCKET: show->Raise(true); break;
    case BoosterItem::SWAP_TRAY: swap->SetValue(true); break;
  }
}

// Each button gets one step of width, so the gap is counted once per button: four make a bar of 4
// * 134 = 536.
void BuildBoosterBar(plat::GameObject& hudCanvas) {
  constexpr auto kCount = static_cast<float>(std::size(kBoosterItems));
  plat::GameObject& bar =
      AddRect(hudCanvas, "BoosterBar", {}, {kCount * (kButtonSize.x + kButtonGap), kButtonSize.y});
  auto* pin = bar.AddComponent<ScreenAnchor>();  // the bottom centre of the screen
  pin->anchor = {0.5f, 0};
  pin->at = {0, kBarLift};
  // Centres the row on the bar's middle. With four buttons the first centre is at -1.5 * 134 =
  // -201, followed by -67, 67 and 201.
  float x = -(kCount - 1) * 0.5f * (kButtonSize.x + kButtonGap);
  for (BoosterItem type : kBoosterItems) {
    AddBoosterButton(bar, type, x);
    x += kButtonSize.x + kButtonGap;
  }
}

}  // namespace Qorv::Loftra
