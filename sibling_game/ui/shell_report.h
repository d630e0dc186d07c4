#pragma once
// The tray puzzle shell's parts of the "tray" report section.
#include "platform/json/json.h"

namespace Qorv::Loftra {

// The global canvas: the cover, the debug panel's toggles and whether the
// rating box and the debug panel are open; null without a canvas.
plat::Json GlobalCanvasReport();

}  // namespace Qorv::Loftra
