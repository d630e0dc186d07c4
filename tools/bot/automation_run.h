#pragma once
// A headless run of the bot, as `tazzle --headless --automation FIRST-LAST`
// runs it: the panel's fields filled, its start button pressed, frames
// stepped until the run ends or a level takes more revives than allowed.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace plat {
class World;
}

namespace Qorv::Tazzle {

class Automation;

struct AutomationRange {
  int32_t first = 1;
  int32_t last = 1;
};

// "FIRST-LAST" (or one level "N"); nothing when it is not such a range.
std::optional<AutomationRange> ParseAutomationRange(std::string_view text);

struct AutomationRunOptions {
  AutomationRange range;
  int32_t passes = 1;
  int32_t maxRevives = 100;
  // Called after every frame (checks of a test); may be empty.
  std::function<void()> afterFrame;
  // Runs one frame; false ends the run early (a closed window). The World's
  // fixed step when empty.
  std::function<bool()> step;
};

struct AutomationRunResult {
  bool finished = false;         // the run ended by itself
  int32_t stuckLevel = 0;        // the level that took more than maxRevives revives
  std::string log;               // the result log
  int64_t frames = 0;
};

// Fills the fields of `bot`, presses its start button and steps `world` to
// the end of the run.
AutomationRunResult RunAutomation(plat::World& world, Automation& bot, const AutomationRunOptions& options);

}  // namespace Qorv::Tazzle
