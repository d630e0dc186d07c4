/*
 * Moves the arrows left each frame in two passes: the first shifts them all and finds the
 * rightmost, the second sends those past the left limit to the right end. Start must run first, as
 * it fills the arrow list and the view width the limit depends on.
 */
#include "tools/parking/conveyor_belt_arrow_visual.h"

#include <algorithm>
#include <limits>

#include "platform/camera/camera.h"
#include "platform/camera/screen.h"
#include "platform/scene/transform.h"
#include "platform/time/time.h"

namespace Runtime::Gameplay {

void ConveyorBeltArrowVisual::Start() {
  stopScrolling = false;
  // Dead references go first, so a list holding nothing else also falls back to the children.
  std::erase_if(arrowTransforms, [](const auto& arrow) { return !arrow; });
  if (arrowTransforms.empty())
    for (plat::Transform* child : transform().children()) arrowTransforms.emplace_back(child);
  const plat::Camera* camera = plat::Camera::main();
  const float height = static_cast<float>(plat::Screen::height());
  if (camera && height > 0)
    scrollLimitWidth = 2 * camera->orthographicSize() * static_cast<float>(plat::Screen::width()) / height;
}

void ConveyorBeltArrowVisual::Update() {
  if (!stopScrolling) Scroll(plat::Time::deltaTime());
}

void ConveyorBeltArrowVisual::Scroll(float dt) {
  float rightmost = -std::numeric_limits<float>::infinity();
  for (const auto& ref : arrowTransforms)
    if (plat::Transform* arrow = ref.Get()) {
      arrow->SetLocalPosition(arrow->localPosition() + plat::Vec3{-scrollingSpeed * dt, 0, 0});
      rightmost = std::max(rightmost, arrow->localPosition().x);
    }
  // Half an arrow beyond the view's left edge: a view of 10 and an arrow of 1 give -5.5.
  const float limit = -scrollLimitWidth / 2 - arrowWidth / 2;
  for (const auto& ref : arrowTransforms) {
    plat::Transform* arrow = ref.Get();
    if (!arrow || !(arrow->localPosition().x < limit)) continue;
    const plat::Vec3 at = arrow->localPosition();
    // Advanced for each returning arrow, so several returning in one step line up instead of
    // stacking.
    rightmost += arrowWidth;
    arrow->SetLocalPosition({rightmost, at.y, at.z});
  }
}

}  // namespace Runtime::Gameplay
