#pragma once
// Building UI trees in code, as scene data would lay them out: a rect at an
// anchored position (from the parent's centre by default) with an image, a
// label, a button or a toggle on it.
#include <functional>
#include <string>

#include "platform/math/color.h"
#include "platform/math/vector.h"

namespace plat {
class Button;
class Component;
class Dropdown;
class GameObject;
class Image;
class InputField;
class Text;
class Toggle;
}  // namespace plat

namespace VeltoEngine::UI {

// A child object of `parent` with a rect of `size` at `anchored`.
plat::GameObject& AddRect(plat::GameObject& parent, std::string name, plat::Vec2 anchored, plat::Vec2 size);
// A rect that fills its parent.
plat::GameObject& AddStretchedRect(plat::GameObject& parent, std::string name);
// Pins the rect of `widget`'s object to the point `anchor` of its parent (0
// to 1 on each axis), `size` big, at `anchored` from that point.
void PinToAnchor(plat::Component& widget, plat::Vec2 anchor, plat::Vec2 anchored, plat::Vec2 size);
plat::Image& AddImage(plat::GameObject& parent, std::string name, plat::Vec2 anchored, plat::Vec2 size,
                      plat::Color color);
plat::Text& AddLabel(plat::GameObject& parent, std::string name, plat::Vec2 anchored, plat::Vec2 size,
                     std::string text, float fontSize = 32);
// An image with a centred label and a button that calls `onClick`, kept
// while the button lives.
plat::Button& AddButton(plat::GameObject& parent, std::string name, plat::Vec2 anchored, plat::Vec2 size,
                        std::string label, std::function<void()> onClick);
// A box with a check mark and a label beside it.
plat::Toggle& AddToggle(plat::GameObject& parent, std::string name, plat::Vec2 anchored, std::string label);
// A caption box that opens its option list below it when clicked.
plat::Dropdown& AddDropdown(plat::GameObject& parent, std::string name, plat::Vec2 anchored, plat::Vec2 size);
plat::InputField& AddInputField(plat::GameObject& parent, std::string name, plat::Vec2 anchored, plat::Vec2 size,
                                std::string placeholder);

}  // namespace VeltoEngine::UI
