#pragma once
#include <string_view>

#include "platform/camera/camera.h"

namespace CameraExtension {

// The first enabled camera, in the engine's order, whose object has that name;
// nothing when none has.
plat::Camera* getCameraByName(std::string_view name);

}  // namespace CameraExtension
