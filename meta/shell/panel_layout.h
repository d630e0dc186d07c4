#pragma once
// The shell's panels as scene data lays them out: a full-screen panel with a
// dimmed backdrop that takes the touches behind it, a window with a title, a
// pop-in (scale and fade) as its show tween and a "Close" button.
#include <string>

#include "framework/ui/ui_element.h"
#include "platform/math/color.h"
#include "platform/math/vector.h"
#include "platform/scene/game_object.h"

namespace Qorv::Tazzle {

// The pop-in (scale and fade) as `panel`'s show tween.
void AddPopIn(VeltoEngine::UI::UIElement& panel);
// The inactive panel object with its backdrop, window and title.
plat::GameObject& AddPanelObject(plat::GameObject& canvas, const std::string& name, const std::string& title,
                                 plat::Vec2 window, plat::Color windowColor = {0.16f, 0.18f, 0.24f, 1});
// The show tween and, with `closeButton`, the close button of a panel added
// to such an object. Without it the panel's own buttons are its only way out.
void FinishPanel(VeltoEngine::UI::UIElement& panel, plat::Vec2 window, bool closeButton = true);

// The panel starts inactive.
template <typename Panel = VeltoEngine::UI::UIElement>
Panel& AddPanel(plat::GameObject& canvas, const std::string& name, const std::string& title, plat::Vec2 window,
                bool closeButton = true) {
  plat::GameObject& object = AddPanelObject(canvas, name, title, window);
  auto* panel = object.AddComponent<Panel>();
  panel->keyElement = name;
  FinishPanel(*panel, window, closeButton);
  return *panel;
}

}  // namespace Qorv::Tazzle
