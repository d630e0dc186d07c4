/*
 * Builds a complete overlay canvas under one root and stores the pieces in the GlobalCanvas
 * component, which the caller gets back. AddPanel supplies the shell that the three windows share,
 * and AddDebugPanel fills one of them with toggles and buttons that forward to GlobalCanvas.
 * Creation order is stacking order: windows, then the touch blocker, then the black cover. The
 * callbacks wired here hold plat::Ref handles and resolve them at each press, so a handle that
 * gives null turns the press into nothing.
 */
#include "sibling_game/ui/global_canvas_layout.h"

#include <string>

#include "framework/ui/ui_build.h"
#include "meta/shell/panel_layout.h"
#include "meta/shell/rate_box_layout.h"
#include "platform/assets/asset_database.h"
#include "platform/scene/game_object.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "platform/ui/input_field.h"
#include "platform/ui/text.h"
#include "platform/ui/toggle.h"
#include "services/ads/tray_ads_manager_api.h"
#include "sibling_game/scene/sample_scene.h"
#include "sibling_game/ui/global_canvas.h"

namespace Qorv::Loftra {
namespace {

using VeltoEngine::UI::AddButton;
using VeltoEngine::UI::AddLabel;
using VeltoEngine::UI::AddStretchedRect;
using VeltoEngine::UI::AddToggle;
using VeltoEngine::UI::UIElement;

const plat::Color kWindow{0.20f, 0.24f, 0.34f, 1};

// A full-screen panel: a dimmed backdrop, a window with a title and a close
// button, and a pop-in (scale and fade) as its show tween.
UIElement& AddPanel(plat::GameObject& canvas, const std::string& name, const std::string& title, plat::Vec2 window) {
  plat::GameObject& object = Tazzle::AddPanelObject(canvas, name, title, window, kWindow);
  auto* panel = object.AddComponent<UIElement>();
  panel->keyElement = name;
  Tazzle::AddPopIn(*panel);

  plat::Ref<UIElement> self(panel);
  // The offset is from the window's centre, so the button's centre stays 60 units above the bottom
  // edge at any height: 860 tall gives -430 + 60 = -370.
  AddButton(object, name + "Close", {0, -window.y * 0.5f + 60}, {220, 70}, "Close", [self] {
    if (UIElement* p = self.Get()) p->Close();
  });
  return *panel;
}

void AddDebugPanel(plat::GameObject& canvas, GlobalCanvas& global) {
  UIElement& panel = AddPanel(canvas, "DebugPanel", "Debug", {480, 860});
  plat::GameObject& object = panel.gameObject();
  const plat::Ref<GlobalCanvas> target(&global);
  // Captures object by reference because the helper is used only inside this function; the
  // listener it stores outlives the call, so that one copies target and action instead.
  auto toggle = [&object, target](const char* name, plat::Vec2 at, const char* label, auto action) -> plat::Toggle& {
    plat::Toggle& t = AddToggle(object, name, at, label);
    t.onValueChanged().AddListener(t, [target, action](bool on) {
      if (GlobalCanvas* g = target.Get()) action(*g, on);
    });
    return t;
  };
  auto button = [&object, target](const char* name, plat::Vec2 at, const char* label, auto action) {
    AddButton(object, name, at, {300, 64}, label, [target, action] {
      if (GlobalCanvas* g = target.Get()) action(*g);
    });
  };
  global.ToggleEnableLog =
      &toggle("DebugLog", {-150, 230}, "Log", [](GlobalCanvas& g, bool on) { g.EnableDebug(on); });
  global.attributionSandbox = &toggle("DebugSandbox", {-150, 160}, "Sandbox",
                                      [](GlobalCanvas& g, bool on) { g.ChangeAttributionEnvironment(on); });
  // Set without notifying, so the switch starts on without calling TurnMusic during the build.
  toggle("DebugMusic", {-150, 90}, "Music", [](GlobalCanvas&, bool on) { GlobalCanvas::TurnMusic(on); })
      .SetIsOnWithoutNotify(true);
  // DevMove is read once here to seed the switch; the silent setter keeps that from calling
  // SetAdBypass back.
  toggle("DebugAdBypass", {-150, 300}, "Ad bypass", [](GlobalCanvas&, bool on) { GlobalCanvas::SetAdBypass(on); })
      .SetIsOnWithoutNotify(ADSManagerAPI::DevMove);
  button("DebugMediation", {0, 20}, "Mediation debugger", [](GlobalCanvas& g) { g.ShowDebugMediation(); });
  button("DebugBanner", {0, -190}, "Remove banner", [](GlobalCanvas&) { GlobalCanvas::DestroyBanner(); });
  button("DebugCoins", {0, -50}, "+100 coins", [](GlobalCanvas& g) { g.AddMoney(); });
  plat::InputField& level = VeltoEngine::UI::AddInputField(object, "DebugLevel", {-70, -120}, {200, 64}, "Level");
  global.textLevel = &level;
  // The field spans x -170 to 30 and this button 50 to 190, so it is built directly: the helper's
  // buttons are 300 wide.
  AddButton(object, "DebugLevelSet", {120, -120}, {140, 64}, "Set", [target] {
    if (GlobalCanvas* g = target.Get()) g->ChangeLevel();
  });
  global.debugPanel = &panel;
}

}  // namespace

GlobalCanvas& BuildTrayGlobalCanvas(plat::GameObject& root) {
  auto* canvas = root.AddComponent<plat::Canvas>();
  canvas->SetSortingOrder(GlobalCanvas::kSortingOrder);
  root.AddComponent<plat::GraphicRaycaster>();
  auto* global = root.AddComponent<GlobalCanvas>();
  // Looked up by asset name, the same one the home screen and the HUD use in their layouts, so all
  // three work on one shared level value.
  global->currentLevel = plat::AssetDatabase::GetOrCreate<plat::IntVariable>(kTrayCurrentLevelAsset);

  UIElement& rate = AddPanel(root, "BoxRate", "Enjoying the game?", {460, 420});
  Tazzle::BuildRateBox(rate.gameObject());
  global->boxRate = &rate;
  AddDebugPanel(root, *global);
  UIElement& debugger = AddPanel(root, "MediationDebugger", "Mediation", {560, 900});
  global->mediationDebugger = &debugger;
  global->mediationDebuggerText =
      &AddLabel(debugger.gameObject(), "Lines", {0, 0}, {520, 700}, "", 22);

  // Alpha 0 draws nothing, yet the image still covers the whole canvas for raycasts, so while
  // active it takes the taps meant for the panels below.
  plat::GameObject& blocker = AddStretchedRect(root, "BlockTouch");
  blocker.AddComponent<plat::Image>()->SetColor({0, 0, 0, 0});
  blocker.SetActive(false);
  global->blockTouch = &blocker;
  // Last, so it covers everything while a new player goes into the first level.
  plat::GameObject& cover = AddStretchedRect(root, "BlackPanel");
  cover.AddComponent<plat::Image>()->SetColor({0, 0, 0, 1});
  cover.SetActive(false);
  global->blackPanel = &cover;
  return *global;
}

}  // namespace Qorv::Loftra
