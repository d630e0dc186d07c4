#pragma once
// Fitting a sprite into a box on an image.
#include "platform/math/vector.h"
#include "platform/render/sprite.h"

namespace plat {
class Image;
}

namespace ImageExtension {

// Sets the sprite; unless `claim` is (0, 0), sizes the image to the sprite
// scaled to `claim`'s height, or to its width when that is narrower (whole
// pixels), keeping the image's scale. A sprite of zero width or height is set
// without resizing; no sprite deactivates the image's object.
void SetSprite(plat::Image& image, plat::SpriteRef sprite, plat::Vec2 claim);

}  // namespace ImageExtension
