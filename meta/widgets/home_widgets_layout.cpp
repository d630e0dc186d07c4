/*
 * Builds the home screen's extra widgets in code and wires them together. AddHomeWidgets sets the
 * order: click sounds for the buttons already there, the top bar, the gear with its settings
 * panel, and last the tutorial overlay. Handlers hold refs to the objects they act on and check
 * them when they run, so a tap after a panel or hint has gone does nothing to it.
 */
#include "meta/widgets/home_widgets_layout.h"

#include "framework/ui/ui_build.h"
#include "meta/settings/click_sound.h"
#include "meta/settings/loftra_panel_setting.h"
#include "meta/settings/settings_panel_layout.h"
#include "meta/tutorial/tutorial_decor.h"
#include "meta/widgets/top_bar_counters.h"
#include "platform/scene/game_object.h"
#include "platform/scene/transform.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"

namespace Qorv::Tazzle {
namespace {

using VeltoEngine::UI::AddButton;
using VeltoEngine::UI::AddImage;
using VeltoEngine::UI::AddLabel;

const plat::Color kBar{0.36f, 0.22f, 0.14f, 0.85f};
const plat::Color kHint{0.98f, 0.78f, 0.2f, 1};

void AddTopBar(plat::GameObject& root) {
  plat::Image& bar = AddImage(root, "TopBar", {0, 440}, {540, 80}, kBar);
  // The bar is only a backdrop, so it must not take touches.
  bar.SetRaycastTarget(false);
  AddTopBarCounters(bar.gameObject());
}

// The overlay object carries the TutorialDecor component, and its hint child holds all that is
// seen. They are separate so that the component can be enabled while the hint stays hidden until
// tutorialEvent runs.
void AddDecorTutorial(plat::GameObject& root) {
  plat::GameObject& overlay = VeltoEngine::UI::AddStretchedRect(root, "TutorialDecor");
  auto* decor = overlay.AddComponent<Loftra::TutorialDecor>();
  plat::GameObject& hint = VeltoEngine::UI::AddStretchedRect(overlay, "DecorHint");
  hint.SetActive(false);
  plat::Image& dim = *hint.AddComponent<plat::Image>();
  dim.SetColor({0, 0, 0, 0.5f});
  // Points at the decor button below it.
  AddLabel(hint, "HintText", {0, -200}, {460, 80}, "Decorate your cafe!", 36);
  AddImage(hint, "HintArrow", {0, -260}, {40, 60}, kHint).SetRaycastTarget(false);
  plat::GameObject& closeArea = VeltoEngine::UI::AddStretchedRect(hint, "CloseTutorial");
  // Fully transparent: it gives the stretched button an area to hit without covering the hint.
  closeArea.AddComponent<plat::Image>()->SetColor({0, 0, 0, 0});
  auto* closeButton = closeArea.AddComponent<plat::Button>();
  const plat::Ref<Loftra::TutorialDecor> self(decor);
  const plat::Ref<plat::GameObject> hintRef(&hint);
  decor->tutorialEvent.AddListener(*decor, [hintRef] {
    if (plat::GameObject* h = hintRef.Get()) h->SetActive(true);
  });
  closeButton->onClick().AddListener(*closeButton, [self, hintRef] {
    // The tutorial's state is undone before the hint hides; the hint hides even when the component
    // is gone.
    if (Loftra::TutorialDecor* d = self.Get()) d->CloseTutorial();
    if (plat::GameObject* h = hintRef.Get()) h->SetActive(false);
  });
}

}  // namespace

void AddHomeWidgets(plat::GameObject& root) {
  // Reaches only the buttons that exist at this point, so the gear, made later, gets its sound by
  // a call of its own.
  for (plat::Button* button : root.GetComponentsInChildren<plat::Button>(true)) AddClickSound(*button);
  AddTopBar(root);
  // The gear before the panel, so the open panel lies over it.
  plat::Button& gear = AddButton(root, kSettingsButton, {220, 360}, {80, 80}, "Set", nullptr);
  AddClickSound(gear);
  Loftra::PanelSetting& panel = BuildHomeSettingsPanel(root);
  // Attached here and not when the gear is made, because the handler needs the panel, which is
  // built after it.
  gear.onClick().AddListener(gear, [ref = plat::Ref<Loftra::PanelSetting>(&panel)] {
    if (Loftra::PanelSetting* p = ref.Get())
      if (auto* element = p->GetComponent<VeltoEngine::UI::UIElement>()) element->Show();
  });
  // Above the panels, so the hint lies over everything on the screen.
  AddDecorTutorial(root);
}

}  // namespace Qorv::Tazzle
