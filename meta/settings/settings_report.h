#pragma once
// The settings' and counters' sections of the shell report (`--dump-shell`):
// "settings" (each loaded settings panel's toggles, language index and
// interactable buttons, and whether the code box and the debug panel are
// open; never the code field's text) and "counters" (each loaded coin and
// star counter's text by object name).
namespace VeltoEngine::Core {
class ShellReport;
}

namespace Qorv::Tazzle {

void AddSettingsReportSections(VeltoEngine::Core::ShellReport& report);

}  // namespace Qorv::Tazzle
