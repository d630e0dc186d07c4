#pragma once
// The object of a tray puzzle result panel as scene data lays it out: a dim
// backdrop that takes the touches behind it and a frame (the window and its
// title) that holds the panel's content. The panel's show tween fades the dim
// in by a colour track on the backdrop's image and pops the frame in by a
// scale track on its transform; closing plays both back.
#include <string>

#include "platform/math/vector.h"

namespace VeltoEngine::UI {
class UIElement;
}
namespace plat {
class GameObject;
}

namespace Qorv::Loftra {

struct ResultPanel {
  VeltoEngine::UI::UIElement& element;  // on the panel's root, inactive
  plat::GameObject& frame;              // where the content goes
};

ResultPanel AddResultPanel(plat::GameObject& canvas, const std::string& name, const std::string& title,
                           plat::Vec2 window);

}  // namespace Qorv::Loftra
