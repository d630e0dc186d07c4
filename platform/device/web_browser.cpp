/*
 * Checks a web address and hands it to a replaceable launcher, or to xdg-open as a detached
 * process when none is set. OpenUrl runs the check first, so a launcher sees only addresses that
 * passed.
 */
#include "platform/device/web_browser.h"

#include <algorithm>
#include <cctype>

#include "platform/device/detached_process.h"
#include "platform/log/log.h"

namespace plat {
namespace {

WebBrowser::Launcher& CurrentLauncher() {
  static WebBrowser::Launcher launcher;
  return launcher;
}

// Only the text is lowercased, so the prefix must be lowercase already.
bool StartsWithNoCase(std::string_view text, std::string_view prefix) {
  return text.size() >= prefix.size() &&
         std::equal(prefix.begin(), prefix.end(), text.begin(),
                    [](char p, char t) { return p == std::tolower(static_cast<unsigned char>(t)); });
}

}  // namespace

bool WebBrowser::IsOpenableUrl(std::string_view url) {
  size_t scheme = 0;
  if (StartsWithNoCase(url, "http://")) scheme = 7;
  else if (StartsWithNoCase(url, "https://")) scheme = 8;
  else return false;
  const bool plain = std::none_of(url.begin(), url.end(), [](char c) {
    // Unsigned, so that bytes above 0x7f do not turn negative and count as control characters.
    const auto byte = static_cast<unsigned char>(c);
    return byte <= 0x20 || byte == 0x7f;
  });
  const std::string_view rest = url.substr(scheme);
  const size_t host_length = rest.find_first_of("/?#");
  return plain && host_length != 0 && !rest.empty();
}

bool WebBrowser::OpenUrl(std::string_view url) {
  if (!IsOpenableUrl(url)) {
    Log::Warning("device: refused to open a page that is not a plain http(s) address");
    return false;
  }
  const Launcher& launcher = CurrentLauncher();
  const std::string address(url);
  return launcher ? launcher(address) : StartDetachedProcess({"xdg-open", address});
}

WebBrowser::Launcher WebBrowser::SetLauncher(Launcher launcher) {
  Launcher previous = std::move(CurrentLauncher());
  CurrentLauncher() = std::move(launcher);
  return previous;
}

}  // namespace plat
