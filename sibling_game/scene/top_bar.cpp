/*
 * Pins the coin counter's widgets to a screen corner, writes the amount, and turns the icon's
 * place on screen into a world point.
 */
#include "sibling_game/scene/top_bar.h"

#include <string>

#include "framework/ui/ui_build.h"
#include "platform/camera/camera.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"

namespace Qorv::Loftra {

plat::Vec3 TrayTopBar::IconWorldPoint(const plat::Camera& camera, float depth) const {
  const plat::RectTransform* rect = icon.Get();
  // With no icon the screen's origin is used, at the same depth.
  if (!rect) return camera.ScreenToWorldPoint({0, 0, depth});
  const auto corners = rect->GetWorldCorners();
  const plat::Vec3 centre = (corners[0] + corners[2]) * 0.5f;
  return camera.ScreenToWorldPoint({centre.x, centre.y, depth});
}

void TrayTopBar::Start() {
  auto place = [](plat::Component* widget, plat::Vec2 anchor, plat::Vec2 at, plat::Vec2 size) {
    if (widget) VeltoEngine::UI::PinToAnchor(*widget, anchor, at, size);
  };
  // Anchored at the top right, so negative offsets move into the screen.
  place(icon.Get(), {1, 1}, {-150, -50}, {44, 44});
  place(coinText.Get(), {1, 1}, {-70, -50}, {110, 60});
}

void TrayTopBar::Show(int32_t money) {
  if (plat::Text* label = coinText.Get()) label->SetText(std::to_string(money));
}

}  // namespace Qorv::Loftra
