/*
 * Looks up sprites by path, limits the fill amount and sizes the rect to its sprite.
 */
#include "platform/ui/image.h"

#include "platform/math/mathf.h"
#include "platform/render/sprite_library.h"
#include "platform/ui/rect_transform.h"

namespace plat {

void Image::SetSprite(std::string_view path) { sprite_ = SpriteLibrary::Find(path); }

void Image::SetFillAmount(float amount) { fill_amount_ = Mathf::Clamp01(amount); }

Vec2 Image::nativeSize() const { return sprite_ ? sprite_->size : Vec2{}; }

void Image::SetNativeSize() {
  if (!sprite_) return;
  RectTransform& rt = rectTransform();
  // With both anchors equal, the size delta is the whole size, not an addition to the anchored
  // span.
  rt.SetAnchorMax(rt.anchorMin());
  rt.SetSizeDelta(nativeSize());
}

}  // namespace plat
