#include "platform/time/device_clock.h"

#include <ctime>

namespace plat {

std::chrono::seconds SystemDeviceClock::UtcOffset() const {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  return std::chrono::seconds(local.tm_gmtoff);
}

namespace {
std::shared_ptr<DeviceClock>& Slot() {
  static std::shared_ptr<DeviceClock> clock = std::make_shared<SystemDeviceClock>();
  return clock;
}
}  // namespace

DeviceClock& DeviceClock::Current() { return *Slot(); }

std::shared_ptr<DeviceClock> DeviceClock::Set(std::shared_ptr<DeviceClock> clock) {
  auto previous = Slot();
  Slot() = clock ? std::move(clock) : std::make_shared<SystemDeviceClock>();
  return previous;
}

}  // namespace plat
