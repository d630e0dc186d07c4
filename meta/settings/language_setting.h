#pragma once
// The chosen language: an index into the engine's list of locales, saved
// under "Language" in the default save file. Without a stored choice it is
// the locale of the system language, else the first.
#include <cstdint>

namespace Qorv::Tazzle {

inline constexpr const char* kLanguageKey = "Language";

class LanguageSetting {
 public:
  // The first locale whose identifier is the system language's, else 0.
  static int32_t DefaultIndex();
  // The stored index; the default when none is stored, and when the stored
  // one lies outside the locale list (with one log line).
  static int32_t StoredIndex();
  // Selects locale `index` (labels bound to localized strings redraw at
  // once) and stores it.
  static void Select(int32_t index);
  // At launch, after the localisation's own start-up choice: a stored
  // choice is selected again, so it survives a restart.
  static void ApplyStored();
};

}  // namespace Qorv::Tazzle
