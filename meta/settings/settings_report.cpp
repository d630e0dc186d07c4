/*
 * Builds two sections of a JSON report by reading live UI components. Each section is a plain
 * function handed to the report. The settings section finds one panel of each kind and passes both
 * through the same routine, while the counters section walks the loaded counters. A control or
 * panel that isn't there becomes null, so a reader can tell "absent" from "off". Nothing here
 * changes the scene.
 */
#include "meta/settings/settings_report.h"

#include "framework/core/shell_report.h"
#include "framework/ui/ui_element.h"
#include "meta/settings/loftra_panel_setting.h"
#include "meta/settings/panel_setting.h"
#include "meta/shell/global_canvas.h"
#include "meta/widgets/record_counters.h"
#include "platform/scene/game_object.h"
#include "platform/ui/button.h"
#include "platform/ui/dropdown.h"
#include "platform/ui/text.h"
#include "platform/ui/toggle.h"
#include "platform/world/world.h"

namespace Qorv::Tazzle {
namespace {

// Null means the panel has no such toggle; false means the toggle exists and is off.
plat::Json ToggleState(const plat::Ref<plat::Toggle>& toggle) {
  return toggle ? plat::Json(toggle->isOn()) : plat::Json(nullptr);
}

plat::Json Interactable(const plat::Ref<plat::Button>& button) {
  return button ? plat::Json(button->interactable()) : plat::Json(nullptr);
}

// A missing panel gives null, while a closed one still gives a full object with "open" false. The
// panel's own UIElement decides "open" where there is one, else whether its object is active in
// the hierarchy.
plat::Json PanelState(const SettingsPanelBase* panel) {
  if (!panel) return nullptr;
  const auto* element = panel->GetComponent<VeltoEngine::UI::UIElement>();
  plat::Json state = plat::Json::object();
  state["open"] = element ? element->IsActive() : panel->gameObject().activeInHierarchy();
  // A toggle that is on means its setting is off.
  state["soundMuted"] = ToggleState(panel->sound);
  state["musicMuted"] = ToggleState(panel->music);
  state["vibrationMuted"] = ToggleState(panel->vibrate);
  state["language"] = panel->dropdownLanguage ? plat::Json(panel->dropdownLanguage->value()) : plat::Json(nullptr);
  // Without a drop-down this is false, while "language" above is null.
  state["languageListOpen"] = panel->dropdownLanguage && panel->dropdownLanguage->IsExpanded();
  plat::Json buttons = plat::Json::object();
  buttons["ButtonRate"] = Interactable(panel->btnRate);
  buttons["ButtonHome"] = Interactable(panel->btnHome);
  buttons["ButtonRetry"] = Interactable(panel->btnRetry);
  state["interactable"] = std::move(buttons);
  return state;
}

// The argument true takes in inactive objects too, so a closed panel is still found and reported.
template <typename Panel>
const Panel* FirstPanel() {
  const auto panels = plat::World::Current().FindObjectsOfType<Panel>(true);
  return panels.empty() ? nullptr : panels.front();
}

plat::Json Settings() {
  plat::Json settings = plat::Json::object();
  const Loftra::PanelSetting* home = FirstPanel<Loftra::PanelSetting>();
  settings["home"] = PanelState(home);
  settings["level"] = PanelState(FirstPanel<PanelSetting>());
  // Each step guards the next, so a missing home panel or code box reads as false.
  settings["codeBoxOpen"] = home && home->passCheat && home->passCheat->IsActive();
  const GlobalCanvas* canvas = GlobalCanvas::InstanceRaw();
  settings["debugPanelOpen"] = canvas && canvas->debugPanel && canvas->debugPanel->IsActive();
  return settings;
}

plat::Json Counters() {
  plat::Json counters = plat::Json::object();
  // Keyed by object name: of two counters with the same name, the one visited later replaces the
  // earlier entry.
  for (const RecordCounter* counter : plat::World::Current().FindObjectsOfType<RecordCounter>()) {
    const plat::Text* text = counter->moneyText.Get();
    counters[counter->gameObject().name()] = text ? plat::Json(text->text()) : plat::Json(nullptr);
  }
  return counters;
}

}  // namespace

void AddSettingsReportSections(VeltoEngine::Core::ShellReport& report) {
  report.Add("settings", Settings);
  report.Add("counters", Counters);
}

}  // namespace Qorv::Tazzle
