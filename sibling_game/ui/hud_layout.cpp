/*
 * Builds the level's HUD canvas in the given world and fills in HUDManager's references. Readout
 * positions come from Top, which pins an object to the top edge through a ScreenAnchor, while
 * AddBar and AddBanner give the bars and notices a common shape. BuildHud makes the readouts
 * first, then the settings, then calls BuildPopups, which uses the bonus button already stored in
 * the HUD. When the no-more-space event is raised with true, NoMoreSpaceOpener shows the offer and
 * tells HUDManager, and the offer's two buttons close it again.
 */
#include "sibling_game/ui/hud_layout.h"

#include <memory>
#include <string>

#include "framework/ui/ui_build.h"
#include "platform/assets/asset_database.h"
#include "platform/events/signal.h"
#include "platform/localization/localization.h"
#include "platform/scene/game_object.h"
#include "platform/scene/template.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/slider.h"
#include "platform/ui/text.h"
#include "platform/world/world.h"
#include "sibling_game/save/table_save.h"
#include "sibling_game/scene/sample_scene.h"
#include "sibling_game/scene/tray_templates.h"
#include "sibling_game/ui/end_panels_layout.h"
#include "sibling_game/ui/box_require.h"
#include "sibling_game/ui/hud_manager.h"
#include "sibling_game/ui/screen_anchor.h"
#include "sibling_game/ui/stage_ui.h"
#include "meta/hud/hud_settings.h"

namespace Qorv::Loftra {
namespace {

using VeltoEngine::UI::AddButton;
using VeltoEngine::UI::AddImage;
using VeltoEngine::UI::AddLabel;
using VeltoEngine::UI::AddRect;
using VeltoEngine::UI::UIElement;

std::string Tr(const char* key) { return plat::Localization::GetString("Game", key); }

const plat::Color kInk{0.15f, 0.2f, 0.35f, 1};
const plat::Color kPanel{1, 0.97f, 0.9f, 0.97f};
const plat::Color kBarBack{0.85f, 0.85f, 0.9f, 1};
const plat::Color kScoreFill{0.98f, 0.68f, 0.2f, 1};
const plat::Color kStageFill{0.35f, 0.75f, 0.4f, 1};

// Anchored to the top centre of the screen at (x, y).
plat::GameObject& Top(plat::GameObject& object, float x, float y) {
  // The component does the placing, which is why callers create their objects at {} first. y
  // counts from the top edge and is negative going down: -35 is 35 units below it.
  auto* pin = object.AddComponent<ScreenAnchor>();
  pin->anchor = {0.5f, 1};
  pin->at = {x, y};
  return object;
}

plat::Slider& AddBar(plat::GameObject& parent, std::string name, float x, float y, plat::Vec2 size, plat::Color fill) {
  plat::GameObject& back = Top(AddImage(parent, std::move(name), {}, size, kBarBack).gameObject(), x, y);
  plat::Image& fillImage = AddImage(back, "Fill", {}, size, fill);
  plat::RectTransform& fillRect = plat::RectTransform::Of(fillImage);
  fillRect.SetSizeDelta({0, 0});  // the slider's anchors size it
  auto* slider = back.AddComponent<plat::Slider>();
  slider->SetFillRect(&fillRect);
  slider->SetMinValue(0);
  slider->SetMaxValue(1);
  return *slider;
}

// A panel element, closed at start, holding a label.
// A notice lets taps through to the board below it (the swap's pick-two
// notice is up while the player taps the trays); a popup takes them.
enum class Taps { PassThrough, Take };

UIElement& AddBanner(plat::GameObject& parent, std::string name, plat::Vec2 size, std::string text,
                     Taps taps = Taps::PassThrough) {
  plat::Image& back = AddImage(parent, std::move(name), {0, 120}, size, kPanel);
  plat::Text& label = AddLabel(back.gameObject(), "Text", {}, size, std::move(text), 44);
  label.SetColor(kInk);
  // The label never takes taps itself, so the back image alone decides whether the banner lets
  // them through.
  label.SetRaycastTarget(false);
  back.SetRaycastTarget(taps == Taps::Take);
  auto* element = back.gameObject().AddComponent<UIElement>();
  back.gameObject().SetActive(false);
  return *element;
}

void RegisterStageToggle() {
  // Building another HUD calls this again; the early return keeps the first registration.
  if (plat::TemplateLibrary::Find(kStageToggleTemplate)) return;
  plat::TemplateLibrary::Register(kStageToggleTemplate, [](plat::GameObject& root) {
    root.SetLayer(kUiLayer);
    plat::RectTransform::Of(root.transform()).SetSizeDelta({44, 44});
    auto* marker = root.AddComponent<StageUI>();
    marker->image = root.AddComponent<plat::Image>();
    marker->colorIndex = {plat::Color{0.8f, 0.8f, 0.85f, 1}, plat::Color{0.98f, 0.78f, 0.2f, 1},
                          plat::Color{0.35f, 0.75f, 0.4f, 1}};
    marker->text = &AddLabel(root, "Number", {}, {44, 44}, "", 26);
    marker->text.Get()->SetColor(kInk);
    marker->check = &AddLabel(root, "Check", {}, {44, 44}, "v", 28).gameObject();
  });
}

// Opens the no-more-space offer when the HUD raises its event.
class NoMoreSpaceOpener final : public plat::Component {
 public:
  plat::Ref<UIElement> offer;
  plat::Ref<HUDManager> hud;
  std::shared_ptr<plat::BoolGameEvent> event;

 protected:
  void OnEnable() override {
    if (!event) return;
    opened_ = event->AddListener([this](const bool& open) {
      // The event carries a bool, and false is ignored: this only opens the offer, and closing is
      // done by the offer's own buttons.
      if (!open) return;
      if (UIElement* o = offer.Get()) o->Show();
      if (HUDManager* h = hud.Get()) h->NoMoreSpace(true);
    });
  }
  // The listener captures this, so it must not stay subscribed after the component is disabled.
  void OnDisable() override { opened_.Cancel(); }

 private:
  plat::Subscription opened_;
};

void BuildPopups(plat::GameObject& canvas, HUDManager& hud) {
  const plat::Ref<HUDManager> self(&hud);
  hud.popupWin = &AddTrayWinPanel(canvas);
  hud.popupLose = &AddTrayLosePanel(canvas);
  // Needs hud.scoreObject, so BuildHud has to create the bonus button before it calls this
  // function.
  if (plat::Button* bonus = hud.scoreObject.Get()) AddTrayBonusPanel(canvas, *bonus);

  UIElement& offer = AddBanner(canvas, "NoSpaceOffer", {520, 400}, Tr("No more space! Use a booster?"), Taps::Take);
  const plat::Ref<UIElement> offerRef(&offer);
  // Only closes the offer; unlike giving up, it makes no call on the HUD.
  AddButton(offer.gameObject(), "NoSpaceUseBooster", {-130, -120}, {220, 80}, Tr("Booster"), [offerRef] {
    if (UIElement* o = offerRef.Get()) o->Close();
  });
  AddButton(offer.gameObject(), "NoSpaceGiveUp", {130, -120}, {220, 80}, Tr("Give up"), [self, offerRef] {
    // Giving up passes false to both calls, the second being the counterpart of the opener's
    // NoMoreSpace(true), and then closes the offer.
    if (HUDManager* h = self.Get()) {
      h->ProcessBooster(false);
      h->NoMoreSpace(false);
    }
    if (UIElement* o = offerRef.Get()) o->Close();
  });
  hud.noMoreSpaceEvent = plat::AssetDatabase::GetOrCreate<plat::BoolGameEvent>(kNoMoreSpaceEventAsset);
  auto* opener = canvas.AddComponent<NoMoreSpaceOpener>();
  opener->offer = &offer;
  opener->hud = &hud;
  // The same event object the HUD holds, so what is raised there reaches the opener.
  opener->event = hud.noMoreSpaceEvent;
}

}  // namespace

HUDManager& BuildHud(plat::World& world) {
  // Must come before the lookup that fills templateStageToggle below, which would otherwise find
  // nothing on the first HUD.
  RegisterStageToggle();
  plat::GameObject& canvas = *world.CreateGameObject("HUD");
  canvas.SetLayer(kUiLayer);
  canvas.AddComponent<plat::Canvas>();
  canvas.AddComponent<plat::GraphicRaycaster>();
  auto* hud = canvas.AddComponent<HUDManager>();
  // These variables are shared through their asset names; changing a name here would cut the HUD
  // off from any other user of that value.
  hud->currentLevel = plat::AssetDatabase::GetOrCreate<plat::IntVariable>(kTrayCurrentLevelAsset);
  hud->currentStageIndex = plat::AssetDatabase::GetOrCreate<plat::IntVariable>(kTrayStageIndexAsset);
  hud->allowSwap = plat::AssetDatabase::GetOrCreate<plat::BoolVariable>(kAllowSwapAsset);
  hud->playerData = PlayerDataVariable::Instance();

  plat::Text& level = AddLabel(canvas, "HudLevel", {}, {260, 60}, "", 40);
  level.SetColor(kInk);
  Top(level.gameObject(), 0, -35);
  hud->textLevel = &level;

  // Bar and strip share the point (0, -80) and the width 300, so markers put in the strip lie
  // along the bar; the strip is made second and is in front.
  hud->progressRequire = &AddBar(canvas, "StageBar", 0, -80, {300, 10}, kStageFill);
  plat::GameObject& strip = Top(AddRect(canvas, "StageStrip", {}, {300, 44}), 0, -80);
  hud->parentStageToggle = &strip;
  hud->templateStageToggle = plat::TemplateLibrary::Find(kStageToggleTemplate);

  // This row is laid out by hand: the bar spans x -160 to 40, the percentage 40 to 130 and the
  // bonus button 140 to 240. Widening one means moving its neighbours.
  hud->progressScore = &AddBar(canvas, "ScoreBar", -60, -125, {200, 16}, kScoreFill);
  plat::Text& percent = AddLabel(canvas, "ScorePercent", {}, {90, 36}, "", 24);
  percent.SetColor(kInk);
  Top(percent.gameObject(), 85, -125);
  hud->scorePercent = &percent;
  // The click handler is empty; BuildPopups passes the button on to AddTrayBonusPanel.
  plat::Button& bonus = AddButton(canvas, "HudBonus", {}, {100, 40}, Tr("Bonus"), [] {});
  Top(bonus.gameObject(), 190, -125);
  hud->scoreObject = &bonus;
  hud->boxRequire = &BuildBoxRequire(canvas);

  // These four keep the default Taps::PassThrough, so the board below still gets its taps while
  // one is up.
  hud->textCompleteStage = &AddBanner(canvas, "StageComplete", {440, 110}, Tr("Stage complete!"));
  hud->winText = &AddBanner(canvas, "WinText", {440, 110}, Tr("You win!"));
  hud->adsBreak = &AddBanner(canvas, "AdsBreak", {480, 110}, Tr("Ad break"));
  hud->swapBooster = &AddBanner(canvas, "SwapOverlay", {480, 90}, Tr("Pick two trays to swap"));
  // The settings panel over the level, whose retry and home are the HUD's;
  // its own rules make them interactable. Built before the popups, whose dim
  // covers the gear.
  const Tazzle::HudSettings settings = Tazzle::AddHudSettings(canvas, canvas, {}, {70, 50}, "=");
  Top(settings.gear.gameObject(), -220, -35);
  BuildPopups(canvas, *hud);
  return *hud;
}

}  // namespace Qorv::Loftra
