/*
 * A press records the object's screen depth and its offset from the pointer, and each drag adds
 * that offset to the pointer's world point so the object does not jump.
 */
#include "framework/scene_helpers/drag_drop_3d.h"

#include "platform/camera/camera.h"
#include "platform/input/input.h"
#include "platform/scene/transform.h"

namespace Qorv::Loftra {

plat::Vec3 DragDrop3D::MouseWorldPoint() const {
  const plat::Camera* camera = plat::Camera::main();
  if (!camera) return transform().position();
  plat::Vec3 mouse = plat::Input::mousePosition();
  mouse.z = zCoordinate;
  return camera->ScreenToWorldPoint(mouse);
}

void DragDrop3D::OnMouseDown() {
  if (const plat::Camera* camera = plat::Camera::main())
    zCoordinate = camera->WorldToScreenPoint(transform().position()).z;
  // Must follow the depth update, because MouseWorldPoint projects at zCoordinate.
  offset = transform().position() - MouseWorldPoint();
}

void DragDrop3D::OnMouseDrag() { transform().SetPosition(MouseWorldPoint() + offset); }

}  // namespace Qorv::Loftra
