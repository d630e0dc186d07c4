/*
 * Checks date arithmetic at its limits, calendar conversion, and the clocks that supply the
 * current time. Moments and spans are counted in ticks, and sums that would leave the range stop
 * at its end instead of wrapping. Tests of the present time use clocks moved by hand, so the
 * expected moments are exact. The text parser and the running clock both work in local time.
 */
#include "platform/storage/date_time.h"

#include <gtest/gtest.h>

#include <cmath>

namespace plat {
namespace {

TEST(DateTime, NeverIsSafeToSubtractFromAnyMoment) {
  const DateTime now = DateTime::FromCalendar(2025, 3, 1, 12, 0, 0);
  const TimeSpan since_never = now - DateTime::MinValue();
  // Year 1 to 2025 is roughly 739000 days.
  EXPECT_GT(since_never.TotalDays(), 700000.0);
  EXPECT_GT(since_never, TimeSpan::FromDays(1));
  EXPECT_LT(DateTime::MinValue() - now, TimeSpan());
  EXPECT_EQ((DateTime::MaxValue() - DateTime::MinValue()).Ticks(), DateTime::kMaxTicks);
  // Moving past either end stops at it.
  EXPECT_EQ(DateTime::MinValue() - TimeSpan::FromDays(1), DateTime::MinValue());
  // The span alone is far beyond 64-bit ticks, so both the conversion and the addition have to
  // saturate. A NaN span, below, counts as zero.
  EXPECT_EQ(DateTime::MaxValue() + TimeSpan::FromDays(1e300), DateTime::MaxValue());
  EXPECT_EQ(now + TimeSpan::FromSeconds(std::nan("")), now);
  EXPECT_EQ((TimeSpan::FromTicks(INT64_MAX) + TimeSpan::FromTicks(1)).Ticks(), INT64_MAX);
  // INT64_MIN has no positive counterpart, so its negation stops at INT64_MAX.
  EXPECT_EQ((-TimeSpan::FromTicks(INT64_MIN)).Ticks(), INT64_MAX);
}

TEST(DateTime, CalendarFieldsRoundTrip) {
  struct Case {
    int year, month, day, hour, minute, second;
  };
  // Both ends of the range, a second after the Unix epoch, a leap day, and the last day of 2100, a
  // century year without one.
  for (const Case& c : {Case{1, 1, 1, 0, 0, 0}, Case{1970, 1, 1, 0, 0, 1}, Case{2024, 2, 29, 23, 59, 59},
                        Case{2100, 12, 31, 6, 7, 8}, Case{9999, 12, 31, 23, 59, 59}}) {
    const DateTime t = DateTime::FromCalendar(c.year, c.month, c.day, c.hour, c.minute, c.second);
    EXPECT_EQ(t.Year(), c.year);
    EXPECT_EQ(t.Month(), c.month);
    EXPECT_EQ(t.Day(), c.day);
    EXPECT_EQ(t.Hour(), c.hour);
    EXPECT_EQ(t.Minute(), c.minute);
    EXPECT_EQ(t.Second(), c.second);
  }
  // A day past the end of its month is clamped to the last day, not carried into March.
  EXPECT_EQ(DateTime::FromCalendar(2023, 2, 31), DateTime::FromCalendar(2023, 2, 28));
  EXPECT_EQ(DateTime::FromCalendar(1, 1, 1), DateTime::MinValue());
}

TEST(DateTime, NowIsTheDeviceClocksLocalTime) {
  // 2025-01-01 00:00 UTC, seven hours east.
  const SystemTime utc{std::chrono::seconds(1735689600)};
  auto clock = std::make_shared<ManualDeviceClock>(utc, std::chrono::hours(7));
  // The device clock is shared by the process, so the previous one is kept and put back at the
  // end. The checks between are EXPECTs, which do not return early and skip that.
  auto previous = DeviceClock::Set(clock);
  EXPECT_EQ(DateTime::Now(), DateTime::FromCalendar(2025, 1, 1, 7, 0, 0));
  clock->Advance(std::chrono::seconds(90));
  EXPECT_EQ(DateTime::Now(), DateTime::FromCalendar(2025, 1, 1, 7, 1, 30));
  DeviceClock::Set(previous);
}

TEST(TimeSpan, ComponentsOfARemainingWeek) {
  // Each component is what remains after the larger ones: 19810 seconds over two days give 5
  // hours, not 53.
  const TimeSpan left = TimeSpan::FromDays(2) + TimeSpan::FromSeconds(5 * 3600 + 30 * 60 + 10);
  EXPECT_EQ(left.Days(), 2);
  EXPECT_EQ(left.Hours(), 5);
  EXPECT_EQ(left.Minutes(), 30);
  EXPECT_EQ(left.Seconds(), 10);
  EXPECT_DOUBLE_EQ(TimeSpan::FromSeconds(1.5).TotalSeconds(), 1.5);
}

}  // namespace
}  // namespace plat

namespace plat {
namespace {

TEST(DeviceClockText, ParsesOnlyRealLocalTimes) {
  SystemTime moment;
  ASSERT_TRUE(ParseLocalDateTime("2027-03-01T09:00:00", moment));
  EXPECT_EQ(moment, std::chrono::sys_days(std::chrono::year(2027) / 3 / 1) + std::chrono::hours(9));
  EXPECT_TRUE(ParseLocalDateTime("2028-02-29T23:59:59", moment));
  // Each text breaks one rule, such as a 29 February outside a leap year, a space for the T, a
  // one-digit month, hour 24, minute 60 or year 0.
  for (const char* bad : {"2027-02-29T09:00:00", "2027-03-01 09:00:00", "2027-3-01T09:00:00", "2027-03-01T24:00:00",
                          "2027-03-01T09:60:00", "0000-01-01T00:00:00", "2027-03-01T09:00:0x", "", "2027-03-01"}) {
    EXPECT_FALSE(ParseLocalDateTime(bad, moment)) << bad;
  }
}

TEST(DeviceClockText, ARunningClockShowsItsStartPlusRunTimeAndShifts) {
  const SystemTime start = std::chrono::sys_days(std::chrono::year(2027) / 3 / 1);
  double elapsed = 0;
  // The lambda captures elapsed by reference, so assigning to it moves the clock's run time, in
  // seconds.
  RunningDeviceClock clock(start, [&] { return elapsed; });
  EXPECT_EQ(DateTime::FromLocalTime(clock.Now()), DateTime::FromCalendar(2027, 3, 1));
  elapsed = 90;
  EXPECT_TRUE(clock.Shift(std::chrono::hours(-3)));
  // Midnight on 1 March plus 90 seconds minus 3 hours is 21:01:30 the day before.
  EXPECT_EQ(DateTime::FromLocalTime(clock.Now()), DateTime::FromCalendar(2027, 2, 28, 21, 1, 30));
  elapsed = std::nan("");
  // A NaN run time counts as zero while the shift stays, which leaves 21:00:00.
  EXPECT_EQ(DateTime::FromLocalTime(clock.Now()), DateTime::FromCalendar(2027, 2, 28, 21));
}

}  // namespace
}  // namespace plat
