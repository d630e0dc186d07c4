#pragma once
// The "tray" section of the shell report: the tray puzzle's level and stage,
// its hearts, while a level is shown its HUD, and on the home screen its
// decor room.
#include "platform/json/json.h"

namespace Qorv::Loftra {

plat::Json TrayReport();

}  // namespace Qorv::Loftra
