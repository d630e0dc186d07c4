/*
 * Forwards each request to the global canvas, the shop by event and the rating box by direct call.
 */
#include "meta/shell/store_panels.h"

#include "meta/player_record/shell_events.h"
#include "meta/shell/global_canvas.h"
#include "platform/events/event_bus.h"

namespace Qorv::Tazzle {

void OpenShopPanel() { plat::EventBus::Raise(ShowShopEvent{}); }

void OpenRatePanel() { GlobalCanvas::ShowRate(); }

}  // namespace Qorv::Tazzle
