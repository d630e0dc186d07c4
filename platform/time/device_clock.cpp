/*
 * Supplies the current device clock, the time of a clock driven by elapsed seconds, and a strict
 * reader for local date texts. The current clock sits in one shared slot that Set swaps.
 */
#include "platform/time/device_clock.h"

#include <charconv>
#include <cmath>
#include <ctime>

namespace plat {

std::chrono::seconds SystemDeviceClock::UtcOffset() const {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  // tm_gmtoff counts seconds east of UTC with daylight saving included: 7200 at UTC+2.
  return std::chrono::seconds(local.tm_gmtoff);
}

namespace {
std::shared_ptr<DeviceClock>& Slot() {
  static std::shared_ptr<DeviceClock> clock = std::make_shared<SystemDeviceClock>();
  return clock;
}
}  // namespace

// The reference does not keep the clock alive; after Set, the returned pointer does so for the
// previous one.
DeviceClock& DeviceClock::Current() { return *Slot(); }

std::shared_ptr<DeviceClock> DeviceClock::Set(std::shared_ptr<DeviceClock> clock) {
  auto previous = Slot();
  Slot() = clock ? std::move(clock) : std::make_shared<SystemDeviceClock>();
  return previous;
}

SystemTime RunningDeviceClock::UtcNow() const {
  double seconds = elapsed_ ? elapsed_() : 0;
  // Years of run time at most: a wild reading cannot overflow the clock.
  if (!std::isfinite(seconds) || seconds < 0) seconds = 0;
  // 1e9 seconds is about 31.7 years.
  if (seconds > 1e9) seconds = 1e9;
  const auto run = std::chrono::duration_cast<SystemTime::duration>(std::chrono::duration<double>(seconds));
  return start_ + shift_ + run;
}

bool ParseLocalDateTime(std::string_view text, SystemTime& moment) {
  // Fixed positions: 0000-00-00T00:00:00
  if (text.size() != 19 || text[4] != '-' || text[7] != '-' || text[10] != 'T' || text[13] != ':' ||
      text[16] != ':') {
    return false;
  }
  // Digits are checked by hand because from_chars would accept a minus sign, as in "-5".
  const auto field = [&](size_t at, size_t length, int& value) {
    for (size_t i = at; i < at + length; ++i)
      if (text[i] < '0' || text[i] > '9') return false;
    return std::from_chars(text.data() + at, text.data() + at + length, value).ec == std::errc();
  };
  int year = 0, month = 0, day = 0, hour = 0, minute = 0, second = 0;
  if (!field(0, 4, year) || !field(5, 2, month) || !field(8, 2, day) || !field(11, 2, hour) || !field(14, 2, minute) ||
      !field(17, 2, second)) {
    return false;
  }
  const std::chrono::year_month_day date{std::chrono::year(year), std::chrono::month(static_cast<unsigned>(month)),
                                         std::chrono::day(static_cast<unsigned>(day))};
  // ok() knows month lengths and leap years: 2023-02-29 fails, 2024-02-29 passes. `moment` is
  // written only after this check.
  if (!date.ok() || year < 1 || hour > 23 || minute > 59 || second > 59) return false;
  moment = std::chrono::sys_days(date) + std::chrono::hours(hour) + std::chrono::minutes(minute) +
           std::chrono::seconds(second);
  return true;
}

}  // namespace plat
