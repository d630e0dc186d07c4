#pragma once
// Shows one of several sprites on the image of its object.
#include <vector>

#include "platform/render/sprite.h"
#include "platform/scene/component.h"
#include "platform/scene/object.h"

namespace plat {
class Image;
}

namespace VeltoEngine::Core {

class ImageSpritePicker : public plat::Component {
 public:
  std::vector<plat::SpriteRef> frames;
  bool isPixelPerfect = false;

  // Shows frame `index` when there is one; the native size applies either way
  // when `isPixelPerfect`.
  void setFrameIndex(int index);
  void setFrameIndex(bool index) { setFrameIndex(index ? 1 : 0); }
  // The image on this object, looked up once; nullptr without one.
  plat::Image* Image();

 private:
  plat::Ref<plat::Image> cacheImage_;
  bool looked_up_ = false;
};

}  // namespace VeltoEngine::Core
