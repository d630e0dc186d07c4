#include "board/board_pointer.h"

#include "platform/camera/camera.h"
#include "platform/input/input.h"
#include "platform/input/ui_hit_registry.h"
#include "platform/physics/physics.h"

namespace Qorv::Tazzle {

std::optional<plat::Vec2> PressThisFrame() {
  // The pointer of the press itself: a touch press reads the touch, not the
  // mouse position it never moved.
  if (plat::Input::GetMouseButtonDown(0)) {
    const plat::Vec3 mouse = plat::Input::mousePosition();
    return plat::Vec2{mouse.x, mouse.y};
  }
  if (plat::Input::touchCount() > 0) {
    const plat::Touch first = plat::Input::GetTouch(0);
    if (first.phase == plat::TouchPhase::Began) return first.position;
  }
  return std::nullopt;
}

bool IsPointerOverUI(plat::Vec2 screenPoint) { return plat::UiHitRegistry::Get().IsOverUi(screenPoint); }

std::optional<plat::RaycastHit> TapRay(plat::Vec2 screenPoint, plat::LayerMask mask) {
  plat::Camera* camera = plat::Camera::main();
  if (!camera) return std::nullopt;
  const plat::Ray ray = camera->ScreenPointToRay({screenPoint.x, screenPoint.y, 0});
  return plat::Physics::Raycast(ray, kTapRayLength, mask);
}

}  // namespace Qorv::Tazzle
