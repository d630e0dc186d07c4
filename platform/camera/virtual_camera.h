#pragma once
// A camera rig: VirtualCamera components each hold a pose and a field of
// view with a priority; in the late step the main camera takes the pose of
// the enabled one of the highest priority, as a cut. Equal priorities go to
// the one created first.
#include <cstdint>

#include "platform/scene/component.h"

namespace plat {

class Camera;

class VirtualCamera final : public Component {
 public:
  int32_t priority = 10;
  float fieldOfView = 60;

  // The enabled virtual camera in charge, or nothing.
  static VirtualCamera* Live();
  // Moves the main camera to the live virtual camera; nothing without one of either.
  static void ApplyToMainCamera();

 protected:
  void LateUpdate() override;
};

}  // namespace plat
