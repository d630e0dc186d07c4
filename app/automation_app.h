#pragma once
// The bot's part of the executable: `--automation FIRST-LAST` plays the
// levels and prints the result log.
#include <cstdint>

#include "tools/bot/automation_run.h"

namespace plat {
class World;
}

namespace tazzle {

// Creates the bot, runs it over `range` and prints its result log on stdout.
// 0 when the run ended; 1, with a message naming the level, when a level
// took more than `maxRevives` revives. With a window the run is drawn, and
// the window stays open on the bot's panel until it is closed.
int RunAutomation(plat::World& world, Qorv::Tazzle::AutomationRange range, int32_t passes, int32_t maxRevives,
                  bool windowed);

}  // namespace tazzle
