#pragma once
// A picture the UI and sprite renderers show: a texture region with its
// size in pixels. Sprites are immutable and shared.
#include <memory>
#include <string>

#include "platform/math/vector.h"

namespace plat {

struct Sprite {
  std::string name;     // "coin"
  std::string texture;  // the texture (atlas page) holding it; the name when empty
  Vec2 size;            // pixels
  Vec2 pivot{0.5f, 0.5f};
  float pixelsPerUnit = 100;
};

using SpriteRef = std::shared_ptr<const Sprite>;

}  // namespace plat
