#pragma once
// A texture the renderers sample: a named image of a size in pixels.
// Materials and sprites refer to textures by name; code that hands textures
// around shares them as immutable objects.
#include <memory>
#include <string>

#include "platform/math/vector.h"

namespace plat {

struct Texture2D {
  std::string name;
  Vec2 size;  // pixels
};

using Texture2DRef = std::shared_ptr<const Texture2D>;

}  // namespace plat
