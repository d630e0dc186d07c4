/*
 * Turns taps on the stars into a count and, on confirm, sends the player to the review flow or to
 * a thank-you toast. The position in the stars list is the rating, so the list's order matters.
 */
#include "services/rating/rate_panel.h"

#include "framework/ui/ui_element.h"
#include "platform/log/log.h"
#include "platform/scene/game_object.h"
#include "platform/ui/toggle.h"
#include "services/rating/rated_flag.h"
#include "services/rating/review_flow_runner.h"
#include "services/remote/manager.h"

namespace Qorv::Loftra {

void RatePanel::OnEnable() {
  for (const plat::Ref<plat::Toggle>& star : stars) {
    plat::Toggle* toggle = star.Get();
    if (!toggle) continue;
    // Set without notifying, since a notification would run the bound ChangeValue and alter the
    // count.
    toggle->SetIsOnWithoutNotify(false);
    if (auto* element = toggle->gameObject().GetComponentInChildren<VeltoEngine::UI::UIElement>(true)) element->Show();
  }
}

// Lights stars until the tapped one is reached, then clears the rest: with five stars and a tap on
// the third, 1 to 3 go on, the count becomes 3, and 4 and 5 go off. An empty entry is skipped but
// still uses up its position.
void RatePanel::ChangeValue(const plat::GameObject* star) {
  bool on = true;
  for (size_t i = 0; i < stars.size(); ++i) {
    plat::Toggle* toggle = stars[i].Get();
    if (!toggle) continue;
    toggle->SetIsOnWithoutNotify(on);
    if (&toggle->gameObject() == star) {
      rate_star_count_ = static_cast<int32_t>(i) + 1;
      on = false;
    }
  }
}

void RatePanel::Rate() {
  if (rate_star_count_ > 3) {
    // Stored before the flow starts, so the flag does not depend on how the review ends.
    Tazzle::RatedFlag::SetRated(true);
    RateAndReview();
  } else if (Services::Manager* manager = Services::Manager::instance()) {
    manager->ShowMessage(kThanks);
  } else {
    plat::Log::Warning("RatePanel: no service holder is loaded for the thanks");
  }
  if (auto* panel = GetComponent<VeltoEngine::UI::UIElement>()) panel->Close();
}

void RatePanel::RateAndReview() { ReviewFlowRunner::StartFlow(); }

}  // namespace Qorv::Loftra
