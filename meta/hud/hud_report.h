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

// Adds HudReport as the section "hud".
void AddHudReportSection(VeltoEngine::Core::ShellReport& report);

}  // namespace Qorv::Tazzle
