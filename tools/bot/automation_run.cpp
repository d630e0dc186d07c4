/*
 * Drives the bot through its own panel widgets, then steps frames until the run ends, is cut short
 * or gets stuck on a level. The bot is held through a Ref that is tested again after every frame,
 * so a bot destroyed during a step ends the loop and leaves the log empty.
 */
#include "tools/bot/automation_run.h"

#include <charconv>

#include "platform/scene/scene_graph.h"
#include "platform/ui/button.h"
#include "platform/ui/input_field.h"
#include "platform/world/world.h"
#include "tools/bot/automation.h"

namespace Qorv::Tazzle {

std::optional<AutomationRange> ParseAutomationRange(std::string_view text) {
  // The search starts at index 1, so a leading minus stays with the first number: "-3-5" splits
  // into "-3" and "5".
  const size_t dash = text.find('-', 1);
  const auto first = Automation::ParseWholeNumber(text.substr(0, dash));
  const auto last = dash == std::string_view::npos ? first : Automation::ParseWholeNumber(text.substr(dash + 1));
  if (!first || !last) return std::nullopt;
  return AutomationRange{*first, *last};
}

AutomationRunResult RunAutomation(plat::World& world, Automation& bot, const AutomationRunOptions& options) {
  const plat::Ref<Automation> ref(&bot);
  for (const auto& [field, value] : {std::pair{bot.levelStart, options.range.first},
                                     std::pair{bot.levelEnd, options.range.last},
                                     std::pair{bot.loopCount, options.passes}}) {
    if (plat::InputField* input = field.Get()) input->SetText(std::to_string(value));
  }
  plat::Transform* startButton = bot.transform().Find("Panel/Start");
  plat::Button* start = startButton ? startButton->gameObject().GetComponent<plat::Button>() : nullptr;
  if (start) start->Click();
  else bot.StartAutomation();

  AutomationRunResult result;
  while (ref && ref->IsRunning() && !world.QuitRequested()) {
    if (!options.step) world.Step();
    else if (!options.step()) break;
    ++result.frames;
    if (options.afterFrame) options.afterFrame();
    // The count has to exceed the limit: with maxRevives 100, a count of 101 stops the run.
    if (ref && ref->IsRunning() && Automation::countRevieve > options.maxRevives) {
      result.stuckLevel = ref->CurrentLevel();
      break;
    }
  }
  // A run cut short while the bot still plays, or whose bot is gone, is not finished.
  result.finished = result.stuckLevel == 0 && ref && !ref->IsRunning();
  if (ref) {
    if (const plat::InputField* log = ref->logResult.Get()) result.log = log->text();
  }
  return result;
}

}  // namespace Qorv::Tazzle
