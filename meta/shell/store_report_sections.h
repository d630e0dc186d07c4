#pragma once
// The shop's and the rating box's sections of the shell report
// (`--dump-shell`): "shop" (open, the current tab, the store's state, every
// product button with its price text and owned mark) and "rate" (open, the
// stars lit, the chosen count, the rated flag).
namespace VeltoEngine::Core {
class ShellReport;
}

namespace Qorv::Tazzle {

void AddStoreReportSections(VeltoEngine::Core::ShellReport& report);

}  // namespace Qorv::Tazzle
