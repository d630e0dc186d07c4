#pragma once
// The HUD's section of the shell report: what the level HUD shows.
#include "platform/json/json.h"

namespace VeltoEngine::Core {
class ShellReport;
}

namespace Qorv::Tazzle {

// {"levelText": "LEVEL 3", "topLayer": true, "comboText": "Great!" or null};
// null when no HUD is loaded.
plat::Json HudReport();

// {"SORT_LINE": BoosterButton::Report(), ...} of the loaded HUD, or null.
plat::Json BoosterButtonsReport();

// Adds HudReport as the section "hud", and "winPanel", "panelLose",
// "boosters" and "buyBooster".
void AddHudReportSection(VeltoEngine::Core::ShellReport& report);

}  // namespace Qorv::Tazzle
