#pragma once
// Local calendar time in 100 ns ticks since 0001-01-01 00:00, the form saved
// games store. Every value lies in [MinValue, MaxValue], so the difference of
// any two fits a TimeSpan: MinValue doubles as "never" and subtracting it from
// now gives a huge but exact duration. Arithmetic saturates at the ends.
#include <compare>
#include <cstdint>

#include "platform/time/device_clock.h"

namespace plat {

class TimeSpan {
 public:
  static constexpr int64_t kTicksPerSecond = 10'000'000;
  static constexpr int64_t kTicksPerMinute = 60 * kTicksPerSecond;
  static constexpr int64_t kTicksPerHour = 60 * kTicksPerMinute;
  static constexpr int64_t kTicksPerDay = 24 * kTicksPerHour;

  constexpr TimeSpan() = default;
  static constexpr TimeSpan FromTicks(int64_t ticks) { return TimeSpan(ticks); }
  // Saturating; NaN gives zero.
  static TimeSpan FromSeconds(double seconds);
  static TimeSpan FromDays(double days) { return FromSeconds(days * 86400.0); }

  constexpr int64_t Ticks() const { return ticks_; }
  double TotalSeconds() const { return static_cast<double>(ticks_) / kTicksPerSecond; }
  double TotalDays() const { return static_cast<double>(ticks_) / kTicksPerDay; }
  // Components of the span, each carrying its sign: days, then 0-23, 0-59, 0-59.
  constexpr int64_t Days() const { return ticks_ / kTicksPerDay; }
  constexpr int32_t Hours() const { return static_cast<int32_t>(ticks_ / kTicksPerHour % 24); }
  constexpr int32_t Minutes() const { return static_cast<int32_t>(ticks_ / kTicksPerMinute % 60); }
  constexpr int32_t Seconds() const { return static_cast<int32_t>(ticks_ / kTicksPerSecond % 60); }

  TimeSpan operator+(TimeSpan other) const;
  TimeSpan operator-(TimeSpan other) const;
  TimeSpan operator-() const;
  constexpr auto operator<=>(const TimeSpan&) const = default;

 private:
  constexpr explicit TimeSpan(int64_t ticks) : ticks_(ticks) {}
  int64_t ticks_ = 0;
};

class DateTime {
 public:
  static constexpr int64_t kMaxTicks = 3'155'378'975'999'999'999;  // 9999-12-31 23:59:59.9999999

  // MinValue: the "never" moment.
  constexpr DateTime() = default;
  static constexpr DateTime MinValue() { return DateTime(); }
  static constexpr DateTime MaxValue() { return DateTime(kMaxTicks); }
  // Ticks outside the representable range are clamped.
  static constexpr DateTime FromTicks(int64_t ticks) {
    return DateTime(ticks < 0 ? 0 : (ticks > kMaxTicks ? kMaxTicks : ticks));
  }
  // A local calendar moment; fields out of range are clamped into it.
  static DateTime FromCalendar(int year, int month, int day, int hour = 0, int minute = 0, int second = 0);

  // Local wall time of the current DeviceClock (tests install a manual one).
  static DateTime Now() { return FromLocalTime(DeviceClock::Current().Now()); }
  // A local wall time on the system clock's scale, as DeviceClock::Now gives.
  static DateTime FromLocalTime(SystemTime local);

  constexpr int64_t Ticks() const { return ticks_; }
  int Year() const;
  int Month() const;
  int Day() const;
  int Hour() const { return static_cast<int>(ticks_ / TimeSpan::kTicksPerHour % 24); }
  int Minute() const { return static_cast<int>(ticks_ / TimeSpan::kTicksPerMinute % 60); }
  int Second() const { return static_cast<int>(ticks_ / TimeSpan::kTicksPerSecond % 60); }

  DateTime operator+(TimeSpan span) const;
  DateTime operator-(TimeSpan span) const;
  TimeSpan operator-(DateTime other) const { return TimeSpan::FromTicks(ticks_ - other.ticks_); }
  constexpr auto operator<=>(const DateTime&) const = default;

 private:
  constexpr explicit DateTime(int64_t ticks) : ticks_(ticks) {}
  int64_t ticks_ = 0;
};

}  // namespace plat
