/*
 * Fits a sprite to a box in whole pixels, trying the box's height first and falling back to its
 * width when the result is too wide.
 */
#include "framework/ui/image_extension.h"

#include <cmath>

#include "platform/scene/game_object.h"
#include "platform/scene/transform.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"

namespace ImageExtension {
namespace {

// Truncated towards zero, range-checked.
float Whole(float v) {
  if (!std::isfinite(v)) return 0;
  return std::trunc(v);
}

}  // namespace

void SetSprite(plat::Image& image, plat::SpriteRef sprite, plat::Vec2 claim) {
  // Compares the squared length, so a box shorter than 0.00001 counts as no box.
  if (claim.x * claim.x + claim.y * claim.y < 1e-10f) {
    image.SetSprite(std::move(sprite));
    return;
  }
  plat::Transform& transform = image.transform();
  const plat::Vec3 scale = transform.localScale();
  const bool has_sprite = sprite != nullptr;
  image.SetSprite(sprite);
  transform.SetLocalScale({1, 1, 1});
  image.SetNativeSize();
  const plat::Vec2 native = image.nativeSize();
  if (has_sprite && native.x > 0 && native.y > 0) {
    // A 200 x 100 sprite in a 100 x 100 box first gets width 200; that exceeds 100, so it becomes
    // 100 x 50.
    float width = Whole(native.x / (native.y / claim.y));
    float height = Whole(claim.y);
    if (claim.x < width) {
      width = Whole(claim.x);
      height = Whole(native.y / (native.x / claim.x));
    }
    image.rectTransform().SetSizeDelta({width, height});
  }
  transform.SetLocalScale(scale);
  if (!has_sprite) image.gameObject().SetActive(false);
}

}  // namespace ImageExtension
