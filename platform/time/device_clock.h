#pragma once
// The device's wall clock, behind an interface so tests can set the date.
#include <chrono>
#include <functional>
#include <string_view>
#include <memory>

namespace plat {

using SystemTime = std::chrono::system_clock::time_point;

class DeviceClock {
 public:
  virtual ~DeviceClock() = default;
  virtual SystemTime UtcNow() const = 0;
  // Offset of local time from UTC.
  virtual std::chrono::seconds UtcOffset() const = 0;
  // Local wall time expressed on the system clock's scale.
  SystemTime Now() const { return UtcNow() + UtcOffset(); }
  // Moves a test or scripted clock forwards or back; false for clocks that
  // cannot be moved (the system's).
  virtual bool Shift(std::chrono::seconds by) {
    (void)by;
    return false;
  }

  static DeviceClock& Current();
  // nullptr restores the system clock. Returns the previous clock.
  static std::shared_ptr<DeviceClock> Set(std::shared_ptr<DeviceClock> clock);
};

class SystemDeviceClock final : public DeviceClock {
 public:
  SystemTime UtcNow() const override { return std::chrono::system_clock::now(); }
  std::chrono::seconds UtcOffset() const override;
};

// A clock that only moves when told to.
class ManualDeviceClock final : public DeviceClock {
 public:
  explicit ManualDeviceClock(SystemTime utc_now = {}, std::chrono::seconds offset = {})
      : now_(utc_now), offset_(offset) {}
  SystemTime UtcNow() const override { return now_; }
  std::chrono::seconds UtcOffset() const override { return offset_; }
  void SetUtcNow(SystemTime t) { now_ = t; }
  void Advance(std::chrono::seconds d) { now_ += d; }
  bool Shift(std::chrono::seconds by) override {
    Advance(by);
    return true;
  }
  void SetUtcOffset(std::chrono::seconds o) { offset_ = o; }

 private:
  SystemTime now_;
  std::chrono::seconds offset_;
};

// A clock that starts at a given local time and then runs with the seconds
// `elapsed` reports (the frame loop's real time), plus every Shift. Its UTC
// offset is zero, so its UTC time is the local time it shows.
class RunningDeviceClock final : public DeviceClock {
 public:
  RunningDeviceClock(SystemTime start, std::function<double()> elapsed)
      : start_(start), elapsed_(std::move(elapsed)) {}
  SystemTime UtcNow() const override;
  std::chrono::seconds UtcOffset() const override { return {}; }
  bool Shift(std::chrono::seconds by) override {
    shift_ += by;
    return true;
  }

 private:
  SystemTime start_;
  std::function<double()> elapsed_;
  std::chrono::seconds shift_{};
};

// Reads "YYYY-MM-DDTHH:MM:SS" (a real calendar date, 24-hour clock) as a
// moment on the system clock's scale; false for anything else.
bool ParseLocalDateTime(std::string_view text, SystemTime& moment);

}  // namespace plat
