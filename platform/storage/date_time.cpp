/*
 * Converts between calendar fields, clock time and tick counts. Calendar fields become a day count
 * from 1970-01-01, which a constant shifts to count from year one; reading year, month or day from
 * ticks goes the same way back. Additions saturate at the 64-bit limits and a date is then clamped
 * to its own range, so a huge span ends at the first or last moment.
 */
#include "platform/storage/date_time.h"

#include <algorithm>
#include <chrono>

#include "platform/math/mathf.h"

namespace plat {
namespace {

constexpr int64_t kDaysFromYearOneToUnixEpoch = 719'162;

int64_t SaturatingAdd(int64_t a, int64_t b) {
  int64_t sum;
  if (!__builtin_add_overflow(a, b, &sum)) return sum;
  // A sum overflows only when both operands have the same sign, so the sign of b tells which end
  // was passed.
  return b > 0 ? INT64_MAX : INT64_MIN;
}

// Days since 1970-01-01 of a proleptic Gregorian date (H. Hinnant's algorithm).
int64_t DaysFromCivil(int64_t y, int64_t m, int64_t d) {
  // Years are counted from March, which puts the leap day last; January and February belong to the
  // year before.
  y -= m <= 2;
  const int64_t era = (y >= 0 ? y : y - 399) / 400;
  const int64_t yoe = y - era * 400;
  // March is month 0 here: 1 March gives 2 / 5 + 1 - 1 = 0 and 1 April gives 155 / 5 + 1 - 1 = 31.
  const int64_t doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
  const int64_t doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
  return era * 146097 + doe - 719468;
}

struct Civil {
  int year, month, day;
};

Civil CivilFromDays(int64_t z) {
  // The inverse of DaysFromCivil. Day 0 becomes 719468: era 4, doe 135080, yoe 369, doy 306 and mp
  // 10, so 1 January, and 1969 turns into 1970 because the month is at most 2.
  z += 719468;
  const int64_t era = (z >= 0 ? z : z - 146096) / 146097;
  const int64_t doe = z - era * 146097;
  const int64_t yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
  const int64_t doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
  const int64_t mp = (5 * doy + 2) / 153;
  const int64_t d = doy - (153 * mp + 2) / 5 + 1;
  const int64_t m = mp < 10 ? mp + 3 : mp - 9;
  return {static_cast<int>(yoe + era * 400 + (m <= 2)), static_cast<int>(m), static_cast<int>(d)};
}

Civil CivilOf(int64_t ticks) {
  // A DateTime never holds negative ticks, so this truncating division rounds down to the start of
  // the day.
  return CivilFromDays(ticks / TimeSpan::kTicksPerDay - kDaysFromYearOneToUnixEpoch);
}

bool IsLeapYear(int y) { return (y % 4 == 0 && y % 100 != 0) || y % 400 == 0; }

int DaysInMonth(int y, int m) {
  static constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  return m == 2 && IsLeapYear(y) ? 29 : kDays[m - 1];
}

}  // namespace

TimeSpan TimeSpan::FromSeconds(double seconds) {
  return TimeSpan(Mathf::SaturatingCast<int64_t>(seconds * static_cast<double>(kTicksPerSecond)));
}

TimeSpan TimeSpan::operator+(TimeSpan other) const { return TimeSpan(SaturatingAdd(ticks_, other.ticks_)); }

TimeSpan TimeSpan::operator-(TimeSpan other) const { return *this + -other; }

// INT64_MIN has no positive counterpart, and negating it would overflow.
TimeSpan TimeSpan::operator-() const { return TimeSpan(ticks_ == INT64_MIN ? INT64_MAX : -ticks_); }

DateTime DateTime::FromCalendar(int year, int month, int day, int hour, int minute, int second) {
  year = std::clamp(year, 1, 9999);
  month = std::clamp(month, 1, 12);
  // Must follow the clamping of year and month, which decide the month's length: 31 February 2023
  // becomes 28 February.
  day = std::clamp(day, 1, DaysInMonth(year, month));
  const int64_t days = DaysFromCivil(year, month, day) + kDaysFromYearOneToUnixEpoch;
  const int64_t seconds = int64_t{std::clamp(hour, 0, 23)} * 3600 + std::clamp(minute, 0, 59) * 60 +
                          std::clamp(second, 0, 59);
  return DateTime(days * TimeSpan::kTicksPerDay + seconds * TimeSpan::kTicksPerSecond);
}

DateTime DateTime::FromLocalTime(SystemTime local) {
  using Ticks = std::chrono::duration<int64_t, std::ratio<1, TimeSpan::kTicksPerSecond>>;
  // floor rounds moments before 1970 towards the earlier tick, where a plain cast would round
  // towards zero.
  const int64_t since_unix_epoch = std::chrono::floor<Ticks>(local.time_since_epoch()).count();
  return FromTicks(SaturatingAdd(kDaysFromYearOneToUnixEpoch * TimeSpan::kTicksPerDay, since_unix_epoch));
}

int DateTime::Year() const { return CivilOf(ticks_).year; }
int DateTime::Month() const { return CivilOf(ticks_).month; }
int DateTime::Day() const { return CivilOf(ticks_).day; }

DateTime DateTime::operator+(TimeSpan span) const { return FromTicks(SaturatingAdd(ticks_, span.Ticks())); }

DateTime DateTime::operator-(TimeSpan span) const { return *this + -span; }

}  // namespace plat
