#pragma once
// Opening a web page in the system browser. Only plain http(s) addresses are
// handed on, and never through a shell.
#include <functional>
#include <string>
#include <string_view>

namespace plat {

class WebBrowser {
 public:
  // An http:// or https:// address with a host and no control characters or spaces.
  static bool IsOpenableUrl(std::string_view url);

  // Hands an openable `url` to the launcher; anything else is logged and refused.
  // True when the launcher started.
  static bool OpenUrl(std::string_view url);

  // Opens one checked address. The default runs xdg-open with it as its only argument.
  using Launcher = std::function<bool(const std::string& url)>;
  // Replaces the launcher (tests; nullptr restores the default). Returns the previous one.
  static Launcher SetLauncher(Launcher launcher);
};

}  // namespace plat
