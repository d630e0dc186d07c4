#pragma once
// The device's wall clock, behind an interface so tests can set the date.
#include <chrono>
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
  void SetUtcOffset(std::chrono::seconds o) { offset_ = o; }

 private:
  SystemTime now_;
  std::chrono::seconds offset_;
};

}  // namespace plat
