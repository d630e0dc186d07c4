#include "sibling_game/manager/tray_report.h"

#include "platform/json/json_codec.h"
#include "platform/scene/game_object.h"
#include "platform/ui/button.h"
#include "platform/ui/slider.h"
#include "platform/ui/text.h"
#include "sibling_game/manager/game_manager.h"
#include "sibling_game/scene/goal_strip.h"
#include "sibling_game/ui/booster_button.h"
#include "sibling_game/ui/first_tutorial.h"
#include "sibling_game/ui/hud_manager.h"
#include "sibling_game/ui/shell_report.h"
#include "sibling_game/ui/stage_ui.h"

namespace Qorv::Loftra {
namespace {

plat::Json Hearts(const GameManager& manager) {
  plat::Json hearts = plat::Json::object();
  hearts["heartCount"] = manager.playerData->Value().heartCount;
  hearts["EnergyTime"] = plat::ToJson(manager.EnergyTime);
  hearts["countDownEnergy"] = manager.countDownEnergy->Value();
  return hearts;
}

plat::Json TextOf(const plat::Ref<plat::Text>& label) {
  const plat::Text* text = label.Get();
  return text && text->gameObject().activeInHierarchy() ? plat::Json(text->text()) : plat::Json(nullptr);
}

plat::Json Goals() {
  plat::Json goals = plat::Json::array();
  const TrayGoalStrip* strip = plat::FindObjectOfType<TrayGoalStrip>();
  if (!strip) return goals;
  for (const auto& ref : strip->cells) {
    const TrayGoalCell* cell = ref.Get();
    const RequireDataInstanced* goal = cell ? cell->Goal() : nullptr;
    if (!goal) continue;
    plat::Json entry = plat::Json::object();
    entry["kind"] = goal->Require.collectTileItem ? "tileItem" : "item";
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
  const plat::Slider* stages = hud.progressRequire.Get();
  report["progressRequire"] = stages ? plat::Json(stages->value()) : plat::Json(nullptr);
  const plat::Slider* score = hud.progressScore.Get();
  report["progressScore"] = score ? plat::Json(score->value()) : plat::Json(nullptr);
  report["scorePercent"] = TextOf(hud.scorePercent);
  const plat::Button* bonus = hud.scoreObject.Get();
  report["bonusInteractable"] = bonus && bonus->interactable();
  plat::Json markers = plat::Json::array();
  for (const auto& ref : hud.ToggleStages)
    if (const StageUI* marker = ref.Get(); marker && marker->gameObject().activeSelf()) markers.push_back(marker->State());
  report["stages"] = std::move(markers);
  report["goals"] = Goals();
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
  const HUDManager* hud = HUDManager::InstanceRaw();
  tray["hud"] = hud ? Hud(*hud) : plat::Json(nullptr);
  tray["boosters"] = BoosterButtonsReport();
  tray["tutorial"] = FirstTutorialReport();
  return tray;
}

}  // namespace Qorv::Loftra
