/*
 * Turns the state of the global canvas and the home screen into JSON, reading the live objects
 * without changing them. GlobalCanvasReport and HomeScreenReport each return null when the object
 * they depend on is absent, and small helpers turn a missing reference into null or false.
 * HomeScreenReport joins the current tab, the level nodes sorted by level and the hearts popup.
 */
#include "sibling_game/ui/shell_report.h"

#include <algorithm>
#include <vector>

#include "framework/ui/velto_group_tab_ngui.h"
#include "platform/scene/game_object.h"
#include "platform/ui/button.h"
#include "platform/ui/text.h"
#include "platform/ui/toggle.h"
#include "platform/world/world.h"
#include "services/ads/tray_ads_manager_api.h"
#include "sibling_game/ui/energy_popup.h"
#include "sibling_game/ui/global_canvas.h"
#include "sibling_game/ui/item_level_button.h"

namespace Qorv::Loftra {
namespace {

// Null marks a missing toggle, which keeps it apart from one that is off; ToggleOn below gives
// false for both.
plat::Json ToggleOf(const plat::Ref<plat::Toggle>& ref) {
  const plat::Toggle* toggle = ref.Get();
  return toggle ? plat::Json(toggle->isOn()) : plat::Json(nullptr);
}

bool Open(const plat::Ref<VeltoEngine::UI::UIElement>& ref) {
  const VeltoEngine::UI::UIElement* panel = ref.Get();
  // Looks at the panel's own active flag, so it can be true under an inactive parent.
  return panel && panel->gameObject().activeSelf();
}

bool ToggleOn(const plat::Ref<plat::Toggle>& ref) {
  const plat::Toggle* toggle = ref.Get();
  return toggle && toggle->isOn();
}

bool ButtonShown(const plat::Ref<plat::Button>& ref) {
  const plat::Button* button = ref.Get();
  return button && button->gameObject().activeSelf();
}

plat::Json LevelNodes(const plat::World& world) {
  std::vector<const ItemLevelButton*> nodes;
  for (const ItemLevelButton* node : world.FindObjectsOfType<ItemLevelButton>(true)) nodes.push_back(node);
  // Sorting by level makes the array independent of the order in which the world hands the nodes
  // out.
  std::ranges::sort(nodes, {}, &ItemLevelButton::Level);
  plat::Json report = plat::Json::array();
  for (const ItemLevelButton* node : nodes) {
    plat::Json entry = plat::Json::object();
    entry["level"] = node->Level();
    // The three flags are read separately, so a node showing two layers or none appears as such in
    // the report.
    entry["layers"] = {{"completed", Open(node->layerLevelCompleted)},
                       {"current", Open(node->layerButton)},
                       {"notReached", Open(node->layerNotReach)}};
    // A node has two hard marks, and either one being on is enough.
    entry["hard"] = ToggleOn(node->hardNormal) || ToggleOn(node->hardCurrent);
    report.push_back(std::move(entry));
  }
  return report;
}

// The popup's texts change with the device clock, so they are only read
// while the player sees them.
plat::Json HeartsPopup(const EnergyPopup& popup) {
  plat::Json report = plat::Json::object();
  // Unlike Open, this also asks the parents: a popup active in itself under a hidden parent is not
  // shown, and the report then ends with this one key.
  const bool shown = popup.gameObject().activeInHierarchy();
  report["shown"] = shown;
  if (!shown) return report;
  int32_t hearts = 0;
  // Hearts are counted from the icons that are switched on, so three active ones give 3; an empty
  // reference adds nothing.
  for (const auto& icon : popup.energyObjs)
    if (const plat::GameObject* o = icon.Get(); o && o->activeSelf()) ++hearts;
  report["hearts"] = hearts;
  const plat::Text* countdown = popup.textCountdown.Get();
  // A hidden countdown is reported as null, so text left in the label is not taken for a running
  // timer.
  report["countdown"] = countdown && countdown->gameObject().activeInHierarchy() ? plat::Json(countdown->text())
                                                                                 : plat::Json(nullptr);
  report["buy"] = ButtonShown(popup.btnBuy);
  const plat::Button* buy = popup.btnBuy.Get();
  // Independent of "buy": a hidden button can still be reported as interactable.
  report["buyInteractable"] = buy && buy->interactable();
  report["full"] = ButtonShown(popup.btnFull);
  return report;
}

}  // namespace

plat::Json GlobalCanvasReport() {
  const GlobalCanvas* canvas = GlobalCanvas::InstanceRaw();
  if (!canvas) return nullptr;
  plat::Json report = plat::Json::object();
  const plat::GameObject* cover = canvas->blackPanel.Get();
  report["cover"] = cover && cover->activeSelf();
  report["debugPanel"] = Open(canvas->debugPanel);
  report["boxRate"] = Open(canvas->boxRate);
  report["DebugLog"] = ToggleOf(canvas->ToggleEnableLog);
  report["DebugSandbox"] = ToggleOf(canvas->attributionSandbox);
  report["DevMove"] = ADSManagerAPI::DevMove;
  return report;
}

plat::Json HomeScreenReport() {
  const plat::World* world = plat::World::TryCurrent();
  const EnergyPopup* popup = world ? world->FindObjectOfType<EnergyPopup>(true) : nullptr;
  // The popup stands for the home screen: it is searched for even while inactive, and without it
  // there is no report. Past this check world is known to be set.
  if (!popup) return nullptr;
  plat::Json report = plat::Json::object();
  const VeltoGroupTabNGUI* tabs = world->FindObjectOfType<VeltoGroupTabNGUI>(true);
  // A missing tab group costs only this value; nodes and popup are still reported.
  report["tab"] = tabs ? plat::Json(tabs->CurrentTab()) : plat::Json(nullptr);
  report["nodes"] = LevelNodes(*world);
  report["heartsPopup"] = HeartsPopup(*popup);
  return report;
}

}  // namespace Qorv::Loftra
