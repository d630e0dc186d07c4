/*
 * Answers questions about the device from the environment, the preferences store and two
 * process-wide atomics. The identifier is read from the store, and made anew and saved when the
 * stored text is not well formed. Reachability is just the last value set, while the decimal
 * separator prefers an override to the locale variables. The version and the log switch pass
 * straight through to Application and Log.
 */
#include "platform/device/device_info.h"

#include <sys/random.h>

#include <algorithm>
#include <atomic>
#include <cctype>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <locale>

#include "platform/app/application.h"
#include "platform/log/log.h"
#include "platform/storage/preferences.h"

namespace plat {
namespace {

constexpr std::string_view kDeviceIdKey = "DeviceUniqueIdentifier";
constexpr size_t kDeviceIdBytes = 16;

std::atomic<InternetReachability> g_reachability{InternetReachability::NotReachable};
// '\0' stands for no override.
std::atomic<char> g_decimal_separator{'\0'};

// Text of another length or with uppercase digits fails, which makes DeviceUniqueIdentifier
// replace it.
bool IsDeviceId(std::string_view text) {
  return text.size() == 2 * kDeviceIdBytes &&
         std::all_of(text.begin(), text.end(), [](char c) { return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'); });
}

// 128 bits from the kernel's generator. An identifier must differ between
// devices, so this is the one value not drawn from the engine's seeded Random.
std::string NewDeviceId() {
  unsigned char bytes[kDeviceIdBytes];
  ssize_t got;
  do got = ::getrandom(bytes, sizeof bytes, 0);
  while (got < 0 && errno == EINTR);
  if (got != static_cast<ssize_t>(sizeof bytes)) {
    Log::Error(std::string("device: no random source for the device identifier: ") + std::strerror(errno));
    // The empty result is not stored, so the next request tries again.
    return {};
  }
  static constexpr char kHex[] = "0123456789abcdef";
  std::string id;
  for (unsigned char byte : bytes) {
    // High half first: 0xaf becomes "af".
    id += kHex[byte >> 4];
    id += kHex[byte & 0xf];
  }
  return id;
}

}  // namespace

std::string DeviceInfo::DeviceUniqueIdentifier() {
  std::string id = Preferences::GetString(kDeviceIdKey);
  if (IsDeviceId(id)) return id;
  id = NewDeviceId();
  if (!id.empty()) Preferences::SetString(kDeviceIdKey, id);
  return id;
}

// Relaxed order is enough: the value stands alone and no other data is published with it.
InternetReachability DeviceInfo::Reachability() { return g_reachability.load(std::memory_order_relaxed); }

void DeviceInfo::SetReachability(InternetReachability reachability) {
  g_reachability.store(reachability, std::memory_order_relaxed);
}

std::string DeviceInfo::LanguageOfLocaleName(std::string_view locale_name) {
  // "vi_VN.UTF-8" is cut to "vi"; "C.UTF-8" is cut to "C", which the length check turns into an
  // empty result, as it does "POSIX".
  const std::string_view language = locale_name.substr(0, locale_name.find_first_of("_.@"));
  const bool letters = std::all_of(language.begin(), language.end(), [](unsigned char c) { return std::isalpha(c); });
  if (!letters || language.size() < 2 || language.size() > 3) return {};
  std::string code(language);
  std::transform(code.begin(), code.end(), code.begin(), [](unsigned char c) { return std::tolower(c); });
  return code;
}

std::string DeviceInfo::SystemLanguage() {
  for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
    const char* value = std::getenv(variable);
    if (!value || !*value) continue;
    // The first one set decides, as for the C library.
    std::string language = LanguageOfLocaleName(value);
    // "C" in LC_ALL gives "en" even when LANG names a language.
    return language.empty() ? "en" : language;
  }
  return "en";
}

char DeviceInfo::DecimalSeparator() {
  if (const char set = g_decimal_separator.load(std::memory_order_relaxed)) return set;
  for (const char* variable : {"LC_ALL", "LC_NUMERIC", "LANG"}) {
    const char* value = std::getenv(variable);
    if (!value || !*value) continue;
    // std::locale throws for a name that is not installed; that ends the search with '.', without
    // trying the next variable.
    try {
      return std::use_facet<std::numpunct<char>>(std::locale(value)).decimal_point();
    } catch (const std::exception&) {
      return '.';  // a locale the system does not have
    }
  }
  return '.';
}

void DeviceInfo::SetDecimalSeparator(char separator) {
  g_decimal_separator.store(separator, std::memory_order_relaxed);
}

std::string DeviceInfo::ApplicationVersion() { return Application::version(); }

void DeviceInfo::SetLogEnabled(bool enabled) { Log::SetInfoEnabled(enabled); }

bool DeviceInfo::LogEnabled() { return Log::InfoEnabled(); }

}  // namespace plat
