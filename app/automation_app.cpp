/*
 * Plays a range of levels with the auto-play bot, prints the bot's log on stdout and turns the
 * outcome into an exit code. The window is optional: if it can't be opened, the bot still runs,
 * only undrawn.
 */
#include "app/automation_app.h"

#include <iostream>
#include <string>

#include "platform/desktop/desktop_app.h"
#include "platform/log/log.h"
#include "platform/world/world.h"
#include "tools/bot/automation.h"
#include "tools/bot/automation_panel.h"

namespace tazzle {

int RunAutomation(plat::World& world, Qorv::Tazzle::AutomationRange range, int32_t passes, int32_t maxRevives,
                  bool windowed) {
  Qorv::Tazzle::Automation* bot = Qorv::Tazzle::CreateAutomation();
  plat::desktop::DesktopApp desktop(world);
  const bool drawn = windowed && desktop.Open({});
  Qorv::Tazzle::AutomationRunOptions options{.range = range, .passes = passes, .maxRevives = maxRevives, .afterFrame = {}, .step = {}};
  // The lambda borrows desktop by reference, so desktop must outlive the run started below.
  if (drawn) options.step = [&desktop] { return desktop.RunFrame(); };
  const auto result = Qorv::Tazzle::RunAutomation(world, *bot, options);
  std::cout << result.log << std::flush;
  if (drawn && result.finished) desktop.Run();
  if (result.stuckLevel != 0) {
    std::cerr << "tazzle: level " << result.stuckLevel << " took more than " << maxRevives
              << " revives; the bot stopped" << std::endl;
    return 1;
  }
  plat::Log::Info("tazzle: the bot ran " + std::to_string(result.frames) + " frames");
  // A run that did not finish returns 1 even when no stuck level was named.
  return result.finished ? 0 : 1;
}

}  // namespace tazzle
