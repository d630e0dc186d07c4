#pragma once
// What the game asks about the device and the application.
#include <string>
#include <string_view>

namespace plat {

enum class InternetReachability { NotReachable, ViaCarrierDataNetwork, ViaLocalAreaNetwork };

class DeviceInfo {
 public:
  // 32 lowercase hex digits from a random 128-bit value, made on first request
  // and kept in the preferences store (key "DeviceUniqueIdentifier").
  static std::string DeviceUniqueIdentifier();

  // Whatever was last set; NotReachable until then (headless runs have no network).
  static InternetReachability Reachability();
  static void SetReachability(InternetReachability reachability);

  // The language code of the system locale (LC_ALL, LC_MESSAGES, then LANG),
  // such as "vi" for "vi_VN.UTF-8"; "en" when none is set or it is "C"/"POSIX".
  static std::string SystemLanguage();
  // The language code of a POSIX locale name, or "" when it names none.
  static std::string LanguageOfLocaleName(std::string_view locale_name);

  // The decimal separator of the device's number culture (LC_ALL,
  // LC_NUMERIC, then LANG; "." when none is set or installed), unless one was set.
  static char DecimalSeparator();
  // Overrides the culture's separator (tests); '\0' returns to the culture's.
  static void SetDecimalSeparator(char separator);

  // The version the build stamps in, "0.1.0" when it stamps none.
  static std::string ApplicationVersion();

  // The engine log switch: off drops info lines (warnings and errors stay).
  static void SetLogEnabled(bool enabled);
  static bool LogEnabled();
};

}  // namespace plat
