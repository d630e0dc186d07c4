/*
 * Sends one analytics level-complete push per enabling of the component.
 */
#include "meta/hud/level_complete.h"

#include "services/analytics/app_event_tracker.h"

namespace Qorv::Tazzle {

void LevelComplete::OnEnable() { AppEventTracker::PushLevelComplete(); }

}  // namespace Qorv::Tazzle
