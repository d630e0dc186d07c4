#pragma once
// A read-only bar: a dark track and a fill from the left, 0 to 1.
#include <string>

#include "platform/math/vector.h"

namespace plat {
class GameObject;
class Slider;
}  // namespace plat

namespace Qorv::Tazzle {

plat::Slider& AddSlider(plat::GameObject& parent, std::string name, plat::Vec2 anchored, plat::Vec2 size);

}  // namespace Qorv::Tazzle
