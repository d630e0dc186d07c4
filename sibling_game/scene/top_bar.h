#pragma once
// A placeholder top bar on the UI layer: a coin counter
// whose icon the board's coins fly to. The money display replaces it.
#include <cstdint>

#include "platform/math/vector.h"
#include "platform/scene/component.h"

namespace plat {
class Camera;
class RectTransform;
class Text;
}  // namespace plat

namespace Qorv::Loftra {

class TrayTopBar final : public plat::Component {
 public:
  plat::Ref<plat::Text> coinText;
  plat::Ref<plat::RectTransform> icon;

  // The icon's screen centre taken back into the world at `depth` from the camera.
  plat::Vec3 IconWorldPoint(const plat::Camera& camera, float depth) const;
  void Show(int32_t money);

 protected:
  // Places the widgets once the canvas has taken the screen's size.
  void Start() override;
};

}  // namespace Qorv::Loftra
