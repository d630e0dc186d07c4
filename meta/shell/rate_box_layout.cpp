/*
 * Fills the rating panel with a question, a row of five star toggles and a confirm button. Each
 * star reports itself to the RatePanel when it changes, and the panel holds the toggles in its
 * list from left to right.
 */
#include "meta/shell/rate_box_layout.h"

#include <string>

#include "framework/ui/ui_build.h"
#include "framework/ui/ui_element.h"
#include "platform/scene/game_object.h"
#include "platform/ui/image.h"
#include "platform/ui/toggle.h"
#include "services/rating/rate_panel.h"

namespace Qorv::Tazzle {
namespace {

using VeltoEngine::UI::AddImage;

const plat::Color kStarOff{0.35f, 0.38f, 0.46f, 1};
const plat::Color kStarOn{0.98f, 0.75f, 0.15f, 1};
const plat::Color kShine{1, 1, 1, 0.25f};

}  // namespace

Loftra::RatePanel& BuildRateBox(plat::GameObject& box) {
  auto* panel = box.AddComponent<Loftra::RatePanel>();
  const plat::Ref<Loftra::RatePanel> target(panel);
  VeltoEngine::UI::AddLabel(box, "Question", {0, 110}, {420, 50}, "Tap a star to rate us", 28);
  for (int i = 0; i < 5; ++i) {
    // Centres run from -160 to 160 in steps of 80, so stars 68 wide have gaps of 12.
    plat::Image& star = AddImage(box, "RateStar" + std::to_string(i + 1), {-160.0f + 80.0f * i, 30}, {68, 68}, kStarOff);
    plat::Image& lit = AddImage(star.gameObject(), "Lit", {0, 0}, {60, 60}, kStarOn);
    // The lit image and the shine ignore touches, so a tap lands on the star that carries the
    // toggle.
    lit.SetRaycastTarget(false);
    plat::GameObject& shine = AddImage(star.gameObject(), "Shine", {0, 0}, {24, 24}, kShine).gameObject();
    shine.GetComponent<plat::Image>()->SetRaycastTarget(false);
    shine.AddComponent<VeltoEngine::UI::UIElement>();
    shine.SetActive(false);
    auto* toggle = star.gameObject().AddComponent<plat::Toggle>();
    toggle->SetGraphic(&lit);
    // Set silently and before the listener is added, so building the box does not count as a
    // rating.
    toggle->SetIsOnWithoutNotify(false);
    const plat::Ref<plat::GameObject> self(&star.gameObject());
    // The new state is ignored; the panel is told only which star changed.
    toggle->onValueChanged().AddListener(*toggle, [target, self](bool) {
      if (Loftra::RatePanel* p = target.Get()) p->ChangeValue(self.Get());
    });
    panel->stars.push_back(toggle);
  }
  VeltoEngine::UI::AddButton(box, "RateConfirm", {0, -70}, {220, 70}, "Rate", [target] {
    if (Loftra::RatePanel* p = target.Get()) p->Rate();
  });
  return *panel;
}

}  // namespace Qorv::Tazzle
