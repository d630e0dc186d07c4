#include "meta/hud/hud_report.h"

#include "framework/core/shell_report.h"
#include "meta/boosters/buy_booster.h"
#include "meta/end_panels/panel_lose.h"
#include "meta/end_panels/win_panel.h"
#include "meta/hud/booster_button.h"
#include "meta/hud/hud_manager.h"
#include "platform/scene/game_object.h"
#include "platform/ui/text.h"
#include "platform/world/world.h"

namespace Qorv::Tazzle {

plat::Json HudReport() {
  const HUDManager* hud = HUDManager::Instance();
  if (!hud) return nullptr;
  const plat::Text* level = hud->levelText.Get();
  const plat::GameObject* top = hud->topLayer.Get();
  const plat::GameObject* combo = hud->lastComboText.Get();
  const plat::Text* comboText = combo ? combo->GetComponent<plat::Text>() : nullptr;
  return {{"levelText", level ? plat::Json(level->text()) : plat::Json(nullptr)},
          {"topLayer", top && top->activeInHierarchy()},
          {"comboText", comboText ? plat::Json(comboText->text()) : plat::Json(nullptr)}};
}

plat::Json BoosterButtonsReport() {
  if (!HUDManager::Instance()) return nullptr;
  plat::Json buttons = plat::Json::object();
  for (const BoosterButton* button : plat::World::Current().FindObjectsOfType<BoosterButton>(true))
    buttons[std::string(BoosterTypeName(button->boosterType))] = button->Report();
  return buttons;
}

void AddHudReportSection(VeltoEngine::Core::ShellReport& report) {
  report.Add("hud", HudReport);
  report.Add("winPanel", WinPanel::Report);
  report.Add("panelLose", PanelLose::Report);
  report.Add("boosters", BoosterButtonsReport);
  report.Add("buyBooster", BuyBooster::Report);
}

}  // namespace Qorv::Tazzle
