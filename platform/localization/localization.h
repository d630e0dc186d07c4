#pragma once
// Locales and localized string tables, loaded from data files:
//
//   <folder>/locales.json   [{"identifier": "en", "name": "English"}, ...]  (in list order)
//   <folder>/<identifier>.json   {"<table>": {"<key>": "<text>", ...}, ...}
//
// A lookup resolves in the selected locale, then in English, then gives the
// key itself. Listeners hear every change of the selected locale.
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/events/signal.h"

namespace plat {

struct Locale {
  std::string identifier;  // language code, such as "en" or "vi"
  std::string name;        // display name, in its own language
  bool operator==(const Locale&) const = default;
};

class Localization {
 public:
  static constexpr std::string_view kFallbackLocale = "en";

  // Replaces what was loaded with the locales of `folder` and makes the
  // start-up choice: the locale of the system language when there is one,
  // else the first. Files that cannot be read are logged and skipped; false
  // when no locale was loaded. Listeners are not told about the start-up choice.
  static bool Load(const std::filesystem::path& folder);

  static const std::vector<Locale>& AvailableLocales();
  // The index of the first locale with `identifier`, or -1.
  static int IndexOf(std::string_view identifier);
  // -1 while nothing is loaded.
  static int SelectedIndex();
  // nullptr while nothing is loaded.
  static const Locale* SelectedLocale();
  // Selects locale `index` and, when that changes the selection, tells the
  // listeners. An index outside the list is logged and changes nothing.
  static bool SelectLocale(int index);

  static std::string GetString(std::string_view table, std::string_view key);

  // `listener` runs after each change of the selected locale, with the new
  // one, for as long as the returned subscription lives.
  [[nodiscard]] static Subscription OnLocaleChanged(std::function<void(const Locale&)> listener);
};

}  // namespace plat
