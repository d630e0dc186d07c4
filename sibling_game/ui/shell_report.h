#pragma once
// The tray puzzle shell's parts of the "tray" report section.
#include "platform/json/json.h"

namespace Qorv::Loftra {

// The global canvas: the cover, the debug panel's toggles and whether the
// rating box and the debug panel are open; null without a canvas.
plat::Json GlobalCanvasReport();
// The home screen: the tab shown, each level node's layers and the hearts
// popup (its texts while it is shown); null away from the home screen.
plat::Json HomeScreenReport();

}  // namespace Qorv::Loftra
