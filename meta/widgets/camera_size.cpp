/*
 * Derives the camera's field of view from the screen's current shape on each update, looking the
 * camera up on first need.
 */
#include "meta/widgets/camera_size.h"

#include "platform/camera/camera.h"
#include "platform/camera/screen.h"
#include "platform/scene/game_object.h"

plat::Camera* CameraSize::Camera() {
  if (!camera_) camera_ = gameObject().GetComponent<plat::Camera>();
  return camera_.Get();
}

void CameraSize::SetCamera(plat::Camera* camera) { camera_ = camera; }

void CameraSize::Update() {
  const int width = plat::Screen::width();
  plat::Camera* camera = Camera();
  if (!camera || width <= 0) return;
  // A 1080 x 1920 screen gives 1920 x 6.3 / 1080 = 11.2 degrees.
  camera->SetFieldOfView(static_cast<float>(plat::Screen::height()) * kWidthFactor / static_cast<float>(width));
}
