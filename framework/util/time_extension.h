#pragma once
// Time helpers: Unix time stamps on the device clock, and one request for the
// current time from the time service.
#include <functional>
#include <string>
#include <string_view>

#include "platform/routine/routine.h"
#include "platform/storage/date_time.h"

class TimeExtension {
 public:
  // 1970-01-01 00:00 UTC plus that many seconds, in the device clock's local
  // time; saturating, NaN gives the epoch.
  static plat::DateTime UnixTimeStampToDateTime(double unixTimeStamp);

  // The time service's address ("https://host"); empty means no service.
  static void SetTimeServiceHost(std::string host);
  static const std::string& TimeServiceHost();

  // Start with Component::StartRoutine. The callback gets (text, "") on an
  // answer, or ("", error) on a failure, a 5 s time-out or no service host.
  using NetTimeCallback = std::function<void(const std::string& text, const std::string& error)>;
  static plat::Routine GetNetTime(NetTimeCallback callback);

  static constexpr std::string_view kTimePath = "/TimeAPI/GetCurrentTime";
  static constexpr float kTimeoutSeconds = 5;
};
