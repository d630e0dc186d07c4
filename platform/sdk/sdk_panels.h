#pragma once
// The simulators' own screens (the test ad, the test banner, the consent
// form): plain UI objects on a canvas of their own above everything, so the
// window draws them and headless runs and scripted taps reach them alike.
#include <functional>
#include <string>

#include "platform/math/color.h"
#include "platform/math/vector.h"

namespace plat {
class Button;
class GameObject;
class Text;
}  // namespace plat

namespace plat::sdk::panels {

// A root canvas that survives scene loads, drawn over every game canvas.
GameObject& AddOverlayCanvas(std::string name, int sortingOrder);
// A rectangle covering its parent.
GameObject& AddCover(GameObject& parent, std::string name, Color color);
GameObject& AddBox(GameObject& parent, std::string name, Vec2 anchored, Vec2 size, Color color);
Text& AddText(GameObject& parent, std::string name, Vec2 anchored, Vec2 size, std::string text, float fontSize);
Button& AddTextButton(GameObject& parent, std::string name, Vec2 anchored, Vec2 size, std::string label,
                      std::function<void()> onClick);

}  // namespace plat::sdk::panels
