/*
 * Converts Unix time stamps to local date times and runs a coroutine that asks a configured host
 * for the current time. The host is one string shared by the whole process, so it has to be set
 * before GetNetTime starts running.
 */
#include "framework/util/time_extension.h"

#include <cmath>

#include "platform/log/log.h"
#include "platform/net/http_client.h"
#include "platform/time/device_clock.h"

namespace {

// Built on first use, so a call during static initialization elsewhere still finds a constructed
// string.
std::string& Host() {
  static std::string host;
  return host;
}

}  // namespace

plat::DateTime TimeExtension::UnixTimeStampToDateTime(double unixTimeStamp) {
  const double seconds = std::isnan(unixTimeStamp) ? 0 : unixTimeStamp;
  const auto offset = plat::DeviceClock::Current().UtcOffset();
  return plat::DateTime::FromCalendar(1970, 1, 1) + plat::TimeSpan::FromSeconds(seconds) +
         plat::TimeSpan::FromSeconds(static_cast<double>(offset.count()));
}

void TimeExtension::SetTimeServiceHost(std::string host) { Host() = std::move(host); }

const std::string& TimeExtension::TimeServiceHost() { return Host(); }

// The callback is taken by value so that the coroutine frame owns it across the frames spent
// waiting.
plat::Routine TimeExtension::GetNetTime(NetTimeCallback callback) {
  if (Host().empty()) {
    if (callback) callback("", "no time service host set");
    co_return;
  }
  const std::string url = Host() + std::string(kTimePath);
  plat::Log::Info("GetNetTime " + url);
  std::shared_ptr<plat::HttpRequest> request =
      plat::IHttpClient::Current().Get(url, {{"Content-Type", "application/json"}}, kTimeoutSeconds);
  while (!request->IsDone()) co_await plat::NextFrame{};
  const std::string text = request->Error().empty() ? request->Text() : std::string();
  const std::string error = request->Error();
  // Text and error are already copied, so this routine gives up its hold on the request before the
  // callback runs.
  request.reset();
  if (callback) callback(text, error);
}
