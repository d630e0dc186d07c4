/*
 * Builds the home and level settings panels in code under a canvas. Both take the same steps: a
 * panel object, its UIElement and panel component, FinishPanel, then AddSharedControls, which
 * creates the common controls and stores those the panel redraws in its fields. Each builder then
 * adds its own part: the hidden tap area and code box for home, the home and retry buttons for the
 * level. Handlers that need the panel hold it through a plat::Ref and resolve it at each event, so
 * a panel that is gone is skipped.
 */
#include "meta/settings/settings_panel_layout.h"

#include <string>

#include "framework/scene_helpers/qorv_localize_string.h"
#include "framework/ui/ui_build.h"
#include "meta/settings/click_sound.h"
#include "meta/settings/loftra_panel_setting.h"
#include "meta/settings/panel_setting.h"
#include "meta/settings/shell_ports.h"
#include "meta/shell/global_canvas.h"
#include "meta/shell/panel_layout.h"
#include "platform/scene/transform.h"
#include "platform/ui/button.h"
#include "platform/ui/dropdown.h"
#include "platform/ui/image.h"
#include "platform/ui/input_field.h"
#include "platform/ui/text.h"
#include "platform/ui/toggle.h"

namespace Qorv::Tazzle {
namespace {

using VeltoEngine::UI::AddButton;
using VeltoEngine::UI::AddLabel;
using VeltoEngine::UI::UIElement;

constexpr const char* kStringTable = "Game";

// Keeps a label in the selected language.
void Localize(plat::GameObject& labelOwner, const char* key) {
  // A control with a child named "Label" is localised there; otherwise the owner itself must carry
  // the text.
  plat::Transform* label = labelOwner.transform().Find("Label");
  plat::GameObject& object = label ? label->gameObject() : labelOwner;
  auto* localized = object.AddComponent<Loftra::QorvLocalizeString>();
  localized->text = object.GetComponent<plat::Text>();
  localized->SetStringReference({kStringTable, key});
}

// Panel and Owner are separate because a pointer to an inherited method has its declaring class in
// its type: &Panel::Privacy is a void (SettingsPanelBase::*)(), so deduction with a single
// parameter would conflict.
template <typename Panel, typename Owner>
plat::Button& AddPanelButton(plat::GameObject& parent, Panel& panel, const char* name, plat::Vec2 at, plat::Vec2 size,
                             const char* label, void (Owner::*action)()) {
  plat::Button& button = AddButton(parent, name, at, size, label, [target = plat::Ref<Panel>(&panel), action] {
    if (Panel* p = target.Get()) (p->*action)();
  });
  AddClickSound(button);
  return button;
}

// `name` serves as object name, label text and string key at once, so renaming a toggle also
// changes the string table entry it asks for.
template <typename Panel, typename Owner>
plat::Toggle& AddMuteToggle(plat::GameObject& parent, Panel& panel, const char* name, plat::Vec2 at,
                            void (Owner::*handler)(bool)) {
  plat::Toggle& toggle = VeltoEngine::UI::AddToggle(parent, name, at, name);
  Localize(toggle.gameObject(), name);
  toggle.onValueChanged().AddListener(toggle, [target = plat::Ref<Panel>(&panel), handler](bool on) {
    if (Panel* p = target.Get()) (p->*handler)(on);
  });
  return toggle;
}

// The controls both panels share, from the top of a window of height `height`.
template <typename Panel>
void AddSharedControls(Panel& panel, float height) {
  plat::GameObject& object = panel.gameObject();
  // Heights count from the window's centre, so half the height is the top edge: 820 gives 410, and
  // the Sound toggle sits at 410 - 140 = 270.
  const float top = height * 0.5f;
  if (plat::Transform* title = object.transform().Find("Title")) {
    auto* localized = title->gameObject().AddComponent<Loftra::QorvLocalizeString>();
    localized->text = title->gameObject().GetComponent<plat::Text>();
    localized->SetStringReference({kStringTable, "Settings"});
  }
  panel.sound = &AddMuteToggle(object, panel, "Sound", {-150, top - 140}, &Panel::SetSound);
  panel.music = &AddMuteToggle(object, panel, "Music", {-150, top - 220}, &Panel::SetMusic);
  panel.vibrate = &AddMuteToggle(object, panel, "Vibration", {-150, top - 300}, &Panel::SetVibrate);

  plat::Dropdown& language = VeltoEngine::UI::AddDropdown(object, "Language", {0, top - 390}, {300, 60});
  language.onValueChanged().AddListener(language, [target = plat::Ref<Panel>(&panel)](int index) {
    if (Panel* p = target.Get()) p->SelectLanguage(index);
  });
  panel.dropdownLanguage = &language;
  panel.version = &AddLabel(object, "Version", {0, top - 460}, {300, 40}, "", 24);

  // Needs no panel: the prompt goes to the shell overlay when one is found, else to the global
  // canvas.
  panel.btnRate = &AddButton(object, "ButtonRate", {0, top - 530}, {300, 64}, "Rate us", [] {
    if (auto* overlay = FindPort<IShellOverlay>()) overlay->ShowRatePrompt();
    else GlobalCanvas::ShowRate();
  });
  AddClickSound(*panel.btnRate);
  AddPanelButton(object, panel, "Privacy", {-110, top - 610}, {200, 60}, "Privacy", &Panel::Privacy);
  AddPanelButton(object, panel, "Terms", {110, top - 610}, {200, 60}, "Terms", &Panel::Term);
}

}  // namespace

Loftra::PanelSetting& BuildHomeSettingsPanel(plat::GameObject& canvas) {
  constexpr plat::Vec2 kWindow{480, 820};
  plat::GameObject& object = AddPanelObject(canvas, kHomeSettingsPanel, "Settings", kWindow);
  auto& element = *object.AddComponent<UIElement>();
  element.keyElement = kHomeSettingsPanel;
  auto& panel = *object.AddComponent<Loftra::PanelSetting>();
  FinishPanel(element, kWindow);
  AddSharedControls(panel, kWindow.y);

  // The hidden tap area: an invisible rect beside the title.
  plat::Image& hidden = VeltoEngine::UI::AddImage(object, "SettingsHidden", {-180, kWindow.y * 0.5f - 50}, {90, 90},
                                                  {0, 0, 0, 0});
  // Made by hand rather than with AddPanelButton, so it gets no label and no click sound.
  auto* tap = hidden.gameObject().AddComponent<plat::Button>();
  tap->onClick().AddListener(*tap, [target = plat::Ref<Loftra::PanelSetting>(&panel)] {
    if (Loftra::PanelSetting* p = target.Get()) p->ClickClick();
  });

  // The code box lies over the panel; its field is emptied whenever it closes.
  constexpr plat::Vec2 kBox{420, 360};
  // A child of the canvas rather than of the panel, with a UIElement of its own that passCheat
  // shows and closes.
  UIElement& box = AddPanel(canvas, kCodeBox, "Code", kBox);
  plat::InputField& field = VeltoEngine::UI::AddInputField(box.gameObject(), "CheatCode", {0, 50}, {320, 70}, "Code");
  field.SetContentType(plat::InputContentType::Password);
  field.SetCharacterLimit(64);
  // Runs on hiding, so a code typed but never confirmed is emptied too; InsertPass clears the
  // field itself before it closes the box.
  box.onHideEvent = [ref = plat::Ref<plat::InputField>(&field)] {
    if (plat::InputField* f = ref.Get()) {
      f->DeactivateInputField();
      f->SetTextWithoutNotify({});
    }
  };
  AddPanelButton(box.gameObject(), panel, "CheatConfirm", {0, -40}, {220, 70}, "OK", &Loftra::PanelSetting::InsertPass);
  panel.passCheat = &box;
  panel.passField = &field;
  return panel;
}

PanelSetting& BuildLevelSettingsPanel(plat::GameObject& canvas) {
  // 80 taller than the home window, for one more row: with the top at 450, the home and retry
  // buttons sit at 450 - 690 = -240, under the Privacy row at -160.
  constexpr plat::Vec2 kWindow{480, 900};
  plat::GameObject& object = AddPanelObject(canvas, kLevelSettingsPanel, "Settings", kWindow);
  auto& element = *object.AddComponent<UIElement>();
  element.keyElement = kLevelSettingsPanel;
  auto& panel = *object.AddComponent<PanelSetting>();
  FinishPanel(element, kWindow);
  AddSharedControls(panel, kWindow.y);
  const float top = kWindow.y * 0.5f;
  // Keeping the button lets OnEnable switch it by level; the home panel leaves btnHome and
  // btnRetry empty, and OnEnable skips them there.
  panel.btnHome = &AddPanelButton(object, panel, "ButtonHome", {-110, top - 690}, {200, 64}, "Home", &PanelSetting::ExitGame);
  Localize(panel.btnHome->gameObject(), "Home");
  panel.btnRetry = &AddPanelButton(object, panel, "ButtonRetry", {110, top - 690}, {200, 64}, "Retry", &PanelSetting::Retry);
  Localize(panel.btnRetry->gameObject(), "Retry");
  return panel;
}

}  // namespace Qorv::Tazzle
