/*
 * Reads the live HUD into a JSON section without changing it, and registers that reader by
 * function so the values are gathered afresh when the report calls it.
 */
#include "meta/hud/hud_report.h"

#include "framework/core/shell_report.h"
#include "meta/hud/hud_manager.h"
#include "platform/scene/game_object.h"
#include "platform/ui/text.h"

namespace Qorv::Tazzle {

plat::Json HudReport() {
  const HUDManager* hud = HUDManager::Instance();
  if (!hud) return nullptr;
  const plat::Text* level = hud->levelText.Get();
  const plat::GameObject* top = hud->topLayer.Get();
  // Yields null once the combo text's clone is gone, so "comboText" covers only a word still
  // present.
  const plat::GameObject* combo = hud->lastComboText.Get();
  const plat::Text* comboText = combo ? combo->GetComponent<plat::Text>() : nullptr;
  return {{"levelText", level ? plat::Json(level->text()) : plat::Json(nullptr)},
          {"topLayer", top && top->activeInHierarchy()},
          {"comboText", comboText ? plat::Json(comboText->text()) : plat::Json(nullptr)}};
}

void AddHudReportSection(VeltoEngine::Core::ShellReport& report) { report.Add("hud", HudReport); }

}  // namespace Qorv::Tazzle
