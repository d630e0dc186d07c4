#pragma once
// One tab button of a tab group. A click asks the group to select this tab;
// the group then writes Pressed, which redraws the skin image (colour and,
// when both sprites are set, sprite) and raises the pressed or unpressed
// event with the tab's index.
#include <cstdint>

#include "framework/ui/tab_index_event.h"
#include "platform/math/color.h"
#include "platform/render/sprite.h"
#include "platform/scene/component.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"

class VeltoGroupTabNGUI;

class VeltoTabNGUI : public plat::Component {
 public:
  bool colorActive = true;
  plat::Color colorNormal = plat::Color::White();
  plat::Color colorPressed = plat::Color::White();
  plat::SpriteRef normalSprite2D;
  plat::SpriteRef pressedSprite2D;

  bool Pressed() const { return _pressed; }
  void SetPressed(bool value);

  // The button on this object, looked up once.
  plat::Button* ButtonTab();
  // The button's target image; null when the target is not an image.
  plat::Image* ImageSkin();

  int32_t Index() const { return _index; }
  void SetIndex(int32_t index) { _index = index; }
  TabIndexEvent& EventOnPressed() { return eventOnPressed; }
  TabIndexEvent& EventOnUnPress() { return eventOnUnPress; }
  VeltoGroupTabNGUI* ParentTab() const { return parentTab.Get(); }
  void SetParentTab(VeltoGroupTabNGUI* group) { parentTab = group; }

  void performClick();
  void RegisterClickTab();
  void UnregisterClick();

 protected:
  void Awake() override { RegisterClickTab(); }
  // Runs after every change of Pressed.
  virtual void doSomeThingOnPressed() {}

 private:
  plat::Ref<plat::Button> _button;
  bool _pressed = false;
  TabIndexEvent eventOnPressed;
  TabIndexEvent eventOnUnPress;
  plat::Ref<VeltoGroupTabNGUI> parentTab;
  int32_t _index = 0;
};
