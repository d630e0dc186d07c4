/*
 * Assembles the two counters from an icon, a label and a feedback player, then hands back
 * references to their components. One template builds both, differing in counter type, name, place
 * and colour.
 */
#include "meta/widgets/top_bar_counters.h"

#include <string>

#include "framework/ui/ui_build.h"
#include "meta/widgets/record_counters.h"
#include "platform/fx/feedback_player.h"
#include "platform/fx/feedback_steps.h"
#include "platform/scene/game_object.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

namespace Qorv::Tazzle {
namespace {

const plat::Color kCoin{0.98f, 0.78f, 0.2f, 1};
const plat::Color kStar{1, 0.92f, 0.45f, 1};
constexpr float kPunchSeconds = 0.15f;  // the icon's swell as a reward lands
constexpr float kPunchScale = 0.25f;

// `at` is an anchor between the two parts: for the coins at x = -160 the icon sits at -230 and the
// label at -140. The counter component lives on the label's object, the one that bears the plain
// name.
template <typename Counter>
Counter& AddCounter(plat::GameObject& bar, const char* name, plat::Vec2 at, plat::Color iconColour) {
  plat::Image& icon = VeltoEngine::UI::AddImage(bar, std::string(name) + "Icon", {at.x - 70, at.y}, {44, 44}, iconColour);
  icon.SetRaycastTarget(false);
  plat::Text& text = VeltoEngine::UI::AddLabel(bar, name, {at.x + 20, at.y}, {140, 50}, "0", 32);
  auto& counter = *text.gameObject().AddComponent<Counter>();
  counter.moneyText = &text;
  counter.icon = &icon.gameObject();
  auto* punch = icon.gameObject().AddComponent<plat::FeedbackPlayer>();
  // The step targets the icon, not the label, so UpdateTrigger makes the icon swell while the
  // number is redrawn.
  punch->AddStep<plat::ScalePunchStep>(&icon.transform(), kPunchSeconds, kPunchScale);
  counter.triggerPlayer = punch;
  return counter;
}

}  // namespace

TopBarCounters AddTopBarCounters(plat::GameObject& bar) {
  return {AddCounter<MoneyDisplay>(bar, kMoneyCounter, {-160, 0}, kCoin),
          AddCounter<StarDisplay>(bar, kStarCounter, {40, 0}, kStar)};
}

}  // namespace Qorv::Tazzle
