#pragma once
// The bot's part of the executable: `--automation FIRST-LAST` plays the
// levels headless and prints the result log.
#include <cstdint>

#include "tools/bot/automation_run.h"

namespace plat {
class World;
}

namespace tazzle {

// Creates the bot, runs it over `range` and prints its result log on stdout.
// 0 when the run ended; 1, with a message naming the level, when a level
// took more than `maxRevives` revives.
int RunAutomationHeadless(plat::World& world, Qorv::Tazzle::AutomationRange range, int32_t passes,
                          int32_t maxRevives);

}  // namespace tazzle
