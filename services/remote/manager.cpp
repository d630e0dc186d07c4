/*
 * Holds the one Manager that other services reach through instance(), and counts play time as the
 * span between startTimePlay and the latest save. Readiness flags are plain fields that other code
 * raises.
 */
#include "services/remote/manager.h"

#include <cmath>
#include <string>

#include "platform/device/device_info.h"
#include "platform/log/log.h"
#include "platform/math/mathf.h"
#include "platform/sdk/sdk.h"
#include "platform/storage/preferences.h"
#include "platform/time/time.h"
#include "platform/ui/toast.h"
#include "platform/world/world.h"

namespace Qorv::Services {

Manager* Manager::instance() { return instance_.Get(); }

void Manager::Awake() {
  // Set before the instance check, so a later Manager also gets a valid start time.
  startTimePlay = plat::Mathf::SaturatingCast<int32_t>(std::trunc(plat::Time::time()));
  if (instance_) return;
  instance_ = this;
  plat::DontDestroyOnLoad(&gameObject());
}

void Manager::LogEventAnalytics(std::string_view name) {
  if (analyticsIsReady) plat::sdk::Sdk::Get().analytics().LogEvent(name, {});
}

void Manager::ShowMessage(std::string_view msg) { plat::Toast::Show(std::string(msg)); }

// Adds the time since the last save and moves the start forward, so no second counts twice: start
// 10, now 75 and 100 stored give 165, and the next save counts from 75. The sum is made in 64 bits
// and then held to the int32 range; a clock behind the start adds nothing.
void Manager::SaveTimePlay() {
  const int32_t now = plat::Mathf::SaturatingCast<int32_t>(std::trunc(plat::Time::time()));
  const int64_t played = static_cast<int64_t>(now) - startTimePlay;
  const int64_t sum = static_cast<int64_t>(plat::Preferences::GetInt(kTimePlayKey, 0)) + (played > 0 ? played : 0);
  timePlay = plat::Mathf::SaturatingCast<int32_t>(static_cast<double>(sum));
  plat::Preferences::SetInt(kTimePlayKey, timePlay);
  startTimePlay = now;
  plat::Log::Info("TimePLay :" + std::to_string(timePlay));
}

// Tells what the device reports about its connection, not whether a server can be reached.
bool Constants::CheckInternet() {
  return plat::DeviceInfo::Reachability() != plat::InternetReachability::NotReachable;
}

}  // namespace Qorv::Services
