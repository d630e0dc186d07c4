/*
 * Turns the state of a running tray game into one JSON tree. TrayReport() takes the bound game
 * manager as its starting point, adds level, stage and hearts from it, then asks the HUD, the
 * panels, the tutorial and the decor room for their own parts. The helpers read the live scene
 * objects at the moment of the call, so nothing is cached between two reports. A missing HUD or
 * label becomes null instead of losing its key, which keeps the layout steady for readers.
 */
#include "sibling_game/manager/tray_report.h"

#include <algorithm>
#include <vector>

#include "platform/json/json_codec.h"
#include "platform/scene/game_object.h"
#include "platform/ui/button.h"
#include "platform/ui/slider.h"
#include "platform/ui/text.h"
#include "sibling_game/decor/decor_report.h"
#include "sibling_game/manager/game_manager.h"
#include "sibling_game/ui/booster_button.h"
#include "sibling_game/ui/box_require.h"
#include "sibling_game/ui/first_tutorial.h"
#include "sibling_game/ui/hud_manager.h"
#include "sibling_game/ui/panel_bonus_score.h"
#include "sibling_game/ui/panel_continue.h"
#include "sibling_game/ui/panel_lose.h"
#include "sibling_game/ui/item_require.h"
#include "sibling_game/ui/shell_report.h"
#include "sibling_game/ui/stage_ui.h"
#include "sibling_game/ui/win_panel.h"

namespace Qorv::Loftra {
namespace {

// Needs a bound manager, since the variables are dereferenced unchecked; TrayReport() returns
// before this call for an unbound one.
plat::Json Hearts(const GameManager& manager) {
  plat::Json hearts = plat::Json::object();
  hearts["heartCount"] = manager.playerData->Value().heartCount;
  hearts["EnergyTime"] = plat::ToJson(manager.EnergyTime);
  hearts["countDownEnergy"] = manager.countDownEnergy->Value();
  return hearts;
}

// Null means the label is missing or hidden, be it by its own object or by a parent, so a label on
// show with empty text stays distinct as "".
plat::Json TextOf(const plat::Ref<plat::Text>& label) {
  const plat::Text* text = label.Get();
  return text && text->gameObject().activeInHierarchy() ? plat::Json(text->text()) : plat::Json(nullptr);
}

plat::Json Goals() {
  plat::Json goals = plat::Json::array();
  const BoxRequire* box = plat::FindObjectOfType<BoxRequire>();
  if (!box) return goals;
  std::vector<ItemRequire*> cells = box->GetItemsActive();
  // Sorted by Index so that the report does not depend on the order in which the box hands out its
  // cells.
  std::ranges::sort(cells, {}, &ItemRequire::Index);
  for (const ItemRequire* cell : cells) {
    const RequireDataInstanced* goal = cell->Goal();
    if (!goal) continue;
    plat::Json entry = plat::Json::object();
    entry["kind"] = goal->Require.collectTileItem ? "tileItem" : "item";
    // The number is an item type or a tile item type depending on "kind", so the two must be read
    // together.
    entry["type"] = goal->Require.collectTileItem ? goal->Require.itemTile : goal->Require.type;
    entry["count"] = goal->Require.count;
    entry["currentCount"] = goal->currentCount;
    entry["text"] = TextOf(cell->textRequire);
    goals.push_back(std::move(entry));
  }
  return goals;
}

plat::Json Hud(const HUDManager& hud) {
  plat::Json report = plat::Json::object();
  report["textLevel"] = TextOf(hud.textLevel);
  // Unlike the labels, a slider is null only when its reference is empty; a hidden one still
  // reports its value.
  const plat::Slider* stages = hud.progressRequire.Get();
  report["progressRequire"] = stages ? plat::Json(stages->value()) : plat::Json(nullptr);
  const plat::Slider* score = hud.progressScore.Get();
  report["progressScore"] = score ? plat::Json(score->value()) : plat::Json(nullptr);
  report["scorePercent"] = TextOf(hud.scorePercent);
  const plat::Button* bonus = hud.scoreObject.Get();
  report["bonusInteractable"] = bonus && bonus->interactable();
  plat::Json markers = plat::Json::array();
  // Inactive markers are skipped without a gap, so a position in this array is not a stage index:
  // with only the second marker active, its state is entry 0.
  for (const auto& ref : hud.ToggleStages)
    if (const StageUI* marker = ref.Get(); marker && marker->gameObject().activeSelf()) markers.push_back(marker->State());
  report["stages"] = std::move(markers);
  report["goals"] = Goals();
  // The HUD's panels, banners and notices on show, by object name.
  plat::Json open = plat::Json::array();
  for (const auto* element : hud.gameObject().GetComponentsInChildren<VeltoEngine::UI::UIElement>())
    if (element->IsActive()) open.push_back(element->gameObject().name());
  report["open"] = std::move(open);
  report["IsNoMoreSpace"] = hud.IsNoMoreSpace();
  report["markUpdate"] = hud.redraws;
  return report;
}

}  // namespace

plat::Json TrayReport() {
  const GameManager* manager = GameManager::InstanceRaw();
  if (!manager || !manager->IsBound()) return nullptr;
  plat::Json tray = plat::Json::object();
  tray["currentLevel"] = manager->currentLevel->Value();
  tray["currentStageIndex"] = manager->currentStageIndex->Value();
  tray["hearts"] = Hearts(*manager);
  tray["globalCanvas"] = GlobalCanvasReport();
  tray["home"] = HomeScreenReport();
  const HUDManager* hud = HUDManager::InstanceRaw();
  tray["hud"] = hud ? Hud(*hud) : plat::Json(nullptr);
  tray["lose"] = PanelLose::Report();
  tray["win"] = WinPanel::Report();
  tray["bonus"] = PanelBonusScore::Report();
  tray["continue"] = PanelContinue::Report();
  tray["boosters"] = BoosterButtonsReport();
  tray["tutorial"] = FirstTutorialReport();
  tray["decor"] = Tazzle::DecorRoomReport();
  return tray;
}

}  // namespace Qorv::Loftra
