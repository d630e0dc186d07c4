/*
 * Turns a click into a request to the group and the group's answer into a redraw. The listener
 * passes this tab's index to changeTab, which calls SetPressed back on the group's tabs.
 */
#include "framework/ui/velto_tab_ngui.h"

#include "framework/ui/velto_group_tab_ngui.h"

void VeltoTabNGUI::SetPressed(bool value) {
  // An unchanged state returns here, so the events and the hook run only on a real change.
  if (value == _pressed) return;
  _pressed = value;
  if (plat::Image* skin = ImageSkin()) {
    if (colorActive) skin->SetColor(value ? colorPressed : colorNormal);
    if (normalSprite2D && pressedSprite2D) skin->SetSprite(value ? pressedSprite2D : normalSprite2D);
  }
  (value ? eventOnPressed : eventOnUnPress).Invoke(_index);
  doSomeThingOnPressed();
}

plat::Button* VeltoTabNGUI::ButtonTab() {
  if (!_button) _button = GetComponent<plat::Button>();
  return _button.Get();
}

plat::Image* VeltoTabNGUI::ImageSkin() {
  plat::Button* button = ButtonTab();
  // The cast gives null for another kind of graphic, and SetPressed then skips the redraw but
  // still raises its event.
  return button ? dynamic_cast<plat::Image*>(button->targetGraphic()) : nullptr;
}

void VeltoTabNGUI::performClick() {
  if (VeltoGroupTabNGUI* group = parentTab.Get()) group->changeTab(_index, true);
}

void VeltoTabNGUI::RegisterClickTab() {
  if (plat::Button* button = ButtonTab()) button->onClick().AddListener(*this, [this] { performClick(); });
}

void VeltoTabNGUI::UnregisterClick() {
  if (plat::Button* button = ButtonTab()) button->onClick().RemoveListeners(*this);
}
