/*
 * Keeps the chosen locale as an index in the save store, and falls back to the system language
 * when that index is missing or out of range. Select writes the key, and ApplyStored later
 * reselects the locale through StoredIndex.
 */
#include "meta/settings/language_setting.h"

#include <string>

#include "platform/device/device_info.h"
#include "platform/localization/localization.h"
#include "platform/log/log.h"
#include "platform/storage/save_store.h"

namespace Qorv::Tazzle {

int32_t LanguageSetting::DefaultIndex() {
  const int index = plat::Localization::IndexOf(plat::DeviceInfo::SystemLanguage());
  return index < 0 ? 0 : index;
}

int32_t LanguageSetting::StoredIndex() {
  if (!plat::SaveStore::KeyExists(kLanguageKey)) return DefaultIndex();
  const int32_t stored = plat::SaveStore::Load<int32_t>(kLanguageKey, -1);
  const auto count = static_cast<int32_t>(plat::Localization::AvailableLocales().size());
  // With 3 locales, 0 to 2 pass, while -1 and 3 fall back to the default.
  if (stored < 0 || stored >= count) {
    plat::Log::Warning("Language: the stored index " + std::to_string(stored) + " is outside the " +
                       std::to_string(count) + " locales; the system language's is used");
    return DefaultIndex();
  }
  return stored;
}

void LanguageSetting::Select(int32_t index) {
  // A refused index is not saved, so the earlier stored choice stays.
  if (!plat::Localization::SelectLocale(index)) return;
  plat::SaveStore::Save(kLanguageKey, index);
}

void LanguageSetting::ApplyStored() {
  // With nothing stored, the locale already selected is left alone.
  if (!plat::SaveStore::KeyExists(kLanguageKey)) return;
  plat::Localization::SelectLocale(StoredIndex());
}

}  // namespace Qorv::Tazzle
