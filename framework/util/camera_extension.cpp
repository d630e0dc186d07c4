/*
 * Finds a camera by its object's name with a linear scan ending at the first match.
 */
#include "framework/util/camera_extension.h"

namespace CameraExtension {

plat::Camera* getCameraByName(std::string_view name) {
  for (plat::Camera* camera : plat::Camera::allCameras())
    if (camera->gameObject().name() == name) return camera;
  return nullptr;
}

}  // namespace CameraExtension
