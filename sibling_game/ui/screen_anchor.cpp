/*
 * Pins the rect to its anchor and offset on Start, passing its current sizeDelta along to keep the
 * size.
 */
#include "sibling_game/ui/screen_anchor.h"

#include "framework/ui/ui_build.h"
#include "platform/ui/rect_transform.h"

namespace Qorv::Loftra {

void ScreenAnchor::Start() {
  VeltoEngine::UI::PinToAnchor(*this, anchor, at, plat::RectTransform::Of(*this).sizeDelta());
}

}  // namespace Qorv::Loftra
