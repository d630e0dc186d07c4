#pragma once
// Keeps a fixed horizontal view on every screen shape: each frame the
// camera's vertical field of view = screen height x 6.3 / screen width
// (degrees). Only on a camera authored for it; while the screen has no
// width the view is left as it is.
#include "platform/scene/component.h"

namespace plat {
class Camera;
}

class CameraSize final : public plat::Component {
 public:
  static constexpr float kWidthFactor = 6.3f;

  float fieldOfView = kWidthFactor;  // authored, not read
  // The camera; when none is set, the one on this object (kept).
  plat::Camera* Camera();
  void SetCamera(plat::Camera* camera);

 protected:
  void Update() override;

 private:
  plat::Ref<plat::Camera> camera_;
};
