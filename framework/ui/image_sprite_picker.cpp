/*
 * Swaps the image's sprite by index, leaving it alone when the index is out of range.
 */
#include "framework/ui/image_sprite_picker.h"

#include "platform/scene/game_object.h"
#include "platform/ui/image.h"

namespace VeltoEngine::Core {

plat::Image* ImageSpritePicker::Image() {
  // The flag also remembers a failed search, so an image added later is not found.
  if (!looked_up_) {
    cacheImage_ = gameObject().GetComponent<plat::Image>();
    looked_up_ = true;
  }
  return cacheImage_.Get();
}

void ImageSpritePicker::setFrameIndex(int index) {
  plat::Image* image = Image();
  if (!image) return;
  if (index >= 0 && static_cast<size_t>(index) < frames.size()) image->SetSprite(frames[static_cast<size_t>(index)]);
  if (isPixelPerfect) image->SetNativeSize();
}

}  // namespace VeltoEngine::Core
