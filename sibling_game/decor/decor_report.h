#pragma once
// The decor room's state for `--dump-shell`: null without a room.
#include "platform/json/json.h"

namespace Qorv::Tazzle {

plat::Json DecorRoomReport();

}  // namespace Qorv::Tazzle
