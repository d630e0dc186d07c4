/*
 * Chooses the virtual camera in charge and copies its pose and field of view to the main camera.
 * Every component repeats the search in its LateUpdate, but only the one that finds itself live
 * writes.
 */
#include "platform/camera/virtual_camera.h"

#include "platform/camera/camera.h"
#include "platform/scene/transform.h"
#include "platform/world/world.h"

namespace plat {

VirtualCamera* VirtualCamera::Live() {
  VirtualCamera* live = nullptr;
  // The order of this list does not matter, because instance IDs settle ties.
  for (VirtualCamera* camera : FindObjectsOfType<VirtualCamera>()) {
    if (!camera->IsActiveAndEnabled()) continue;
    // Strictly higher only, so of equal priorities the first created stays.
    if (!live || camera->priority > live->priority ||
        (camera->priority == live->priority && camera->GetInstanceID() < live->GetInstanceID()))
      live = camera;
  }
  return live;
}

void VirtualCamera::ApplyToMainCamera() {
  const VirtualCamera* live = Live();
  Camera* main = Camera::main();
  if (!live || !main) return;
  main->transform().SetPositionAndRotation(live->transform().position(), live->transform().rotation());
  // The camera's setter still applies its own limits, so 200 arrives as 179.
  main->SetFieldOfView(live->fieldOfView);
}

void VirtualCamera::LateUpdate() {
  if (Live() == this) ApplyToMainCamera();
}

}  // namespace plat
