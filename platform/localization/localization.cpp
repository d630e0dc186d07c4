/*
 * Loads a folder of locale files into one shared state and answers text lookups from it. Load
 * reads the locale list, then one set of tables for each listed locale, then makes the start-up
 * choice. GetString asks Find for the selected locale, then for the fallback locale, and ends at
 * the key itself. SelectLocale moves the selection and raises the signal that OnLocaleChanged
 * subscribes to. The state has no lock of its own, so callers must keep loads and selections from
 * overlapping with lookups on other threads.
 */
#include "platform/localization/localization.h"

#include <algorithm>
#include <map>
#include <set>

#include "platform/device/device_info.h"
#include "platform/json/json_parse.h"
#include "platform/log/log.h"
#include "platform/storage/file_io.h"

namespace plat {
namespace {

using StringTable = std::map<std::string, std::string, std::less<>>;
using StringTables = std::map<std::string, StringTable, std::less<>>;

struct LocalizationState {
  std::vector<Locale> locales;
  // tables[i] belongs to locales[i]. A locale whose file could not be read still gets an empty
  // entry, which keeps the indices aligned.
  std::vector<StringTables> tables;  // one entry per locale
  // Either -1 or a valid index into locales; SelectedLocale() indexes with it after testing only
  // the sign.
  int selected = -1;
  Signal<const Locale&> locale_changed;
};

LocalizationState& State() {
  static LocalizationState state;
  return state;
}

// Identifiers name files of the folder: plain language tags only.
bool IsLocaleIdentifier(std::string_view identifier) {
  // The identifier becomes part of a file path, so separators and dots must not pass: "pt-BR" is
  // accepted, "../en" and an empty string are refused.
  return !identifier.empty() && std::all_of(identifier.begin(), identifier.end(), [](char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' || c == '_';
  });
}

// Tables keep no order, so they are read into plain JSON, whose objects look
// keys up in logarithmic time (an ordered object's are linear, which makes
// reading a large table quadratic).
nlohmann::json ReadDocument(const std::filesystem::path& path) {
  const std::optional<std::string> text = ReadWholeFile(path);
  if (!text) {
    Log::Error("localization: cannot read " + path.string());
    // Both failures return a null value, which the callers' is_array() or is_object() test turns
    // into an empty result.
    return {};
  }
  JsonSyntaxError error;
  std::optional<nlohmann::json> document = ParseJsonText<nlohmann::json>(*text, &error);
  if (!document) {
    Log::Warning("json: " + path.filename().string() + " is not valid JSON (" +
                 (error.path.empty() ? std::string() : error.path + ": ") + error.message + ")");
    return {};
  }
  return std::move(*document);
}

std::string StringMember(const nlohmann::json& object, std::string_view key) {
  const auto it = object.find(key);
  return it != object.end() && it->is_string() ? it->get<std::string>() : std::string();
}

std::vector<Locale> ReadLocales(const std::filesystem::path& folder) {
  const nlohmann::json document = ReadDocument(folder / "locales.json");
  std::vector<Locale> locales;
  if (!document.is_array()) return locales;
  std::set<std::string, std::less<>> seen;
  for (const nlohmann::json& entry : document) {
    if (!entry.is_object()) continue;
    Locale locale{StringMember(entry, "identifier"), StringMember(entry, "name")};
    if (!IsLocaleIdentifier(locale.identifier)) {
      Log::Warning("localization: skipped a locale with the identifier \"" + locale.identifier + "\"");
      continue;
    }
    // The first entry with an identifier wins; later duplicates are dropped without a log line.
    if (!seen.insert(locale.identifier).second) continue;
    if (locale.name.empty()) locale.name = locale.identifier;
    locales.push_back(std::move(locale));
  }
  return locales;
}

StringTables ReadTables(const std::filesystem::path& path) {
  const nlohmann::json document = ReadDocument(path);
  StringTables tables;
  if (!document.is_object()) return tables;
  for (const auto& [table_name, entries] : document.items()) {
    // The table is created before its entries are checked, so a malformed one stays as an empty
    // table and its lookups fall through.
    StringTable& table = tables[table_name];
    if (!entries.is_object()) continue;
    for (const auto& [key, text] : entries.items()) {
      // An empty text would show a blank label: the key falls back instead.
      if (text.is_string() && !text.get_ref<const std::string&>().empty())
        table[key] = text.get<std::string>();
      else
        Log::Warning("localization: " + path.filename().string() + " " + table_name + "/" + key +
                     (text.is_string() ? " is empty" : " is not a string") + "; skipped");
    }
  }
  return tables;
}

const std::string* Find(int locale, std::string_view table, std::string_view key) {
  const LocalizationState& state = State();
  // Also catches the -1 that SelectedIndex() and IndexOf() give when there is no such locale.
  if (locale < 0 || locale >= static_cast<int>(state.tables.size())) return nullptr;
  const StringTables& tables = state.tables[static_cast<size_t>(locale)];
  const auto t = tables.find(table);
  if (t == tables.end()) return nullptr;
  const auto entry = t->second.find(key);
  // The pointer refers into the shared state and is good only until the next Load; GetString
  // copies the text at once.
  return entry == t->second.end() ? nullptr : &entry->second;
}

}  // namespace

bool Localization::Load(const std::filesystem::path& folder) {
  LocalizationState& state = State();
  state.locales = ReadLocales(folder);
  state.tables.clear();
  for (const Locale& locale : state.locales) state.tables.push_back(ReadTables(folder / (locale.identifier + ".json")));
  if (state.locales.empty()) {
    state.selected = -1;
    Log::Error("localization: no locale found in " + folder.string());
    return false;
  }
  // IndexOf gives -1 for an unlisted language and max turns that into 0, the first locale. The
  // whole identifier must match, case included: "en-US" does not find "en".
  state.selected = std::max(IndexOf(DeviceInfo::SystemLanguage()), 0);
  return true;
}

const std::vector<Locale>& Localization::AvailableLocales() { return State().locales; }

int Localization::IndexOf(std::string_view identifier) {
  const auto& locales = State().locales;
  for (size_t i = 0; i < locales.size(); ++i)
    if (locales[i].identifier == identifier) return static_cast<int>(i);
  return -1;
}

int Localization::SelectedIndex() { return State().selected; }

const Locale* Localization::SelectedLocale() {
  const LocalizationState& state = State();
  return state.selected < 0 ? nullptr : &state.locales[static_cast<size_t>(state.selected)];
}

bool Localization::SelectLocale(int index) {
  LocalizationState& state = State();
  if (index < 0 || index >= static_cast<int>(state.locales.size())) {
    Log::Warning("localization: no locale " + std::to_string(index) + " among " +
                 std::to_string(state.locales.size()) + "; selection unchanged");
    return false;
  }
  // Choosing the current locale again succeeds without waking the listeners.
  if (index == state.selected) return true;
  // Set before the signal is raised, so a listener that calls GetString already gets texts of the
  // new locale.
  state.selected = index;
  // A copy: a listener may load or select again while being told.
  const Locale locale = state.locales[static_cast<size_t>(index)];
  state.locale_changed.Raise(locale);
  return true;
}

std::string Localization::GetString(std::string_view table, std::string_view key) {
  if (const std::string* text = Find(SelectedIndex(), table, key)) return *text;
  if (const std::string* text = Find(IndexOf(kFallbackLocale), table, key)) return *text;
  return std::string(key);
}

Subscription Localization::OnLocaleChanged(std::function<void(const Locale&)> listener) {
  return State().locale_changed.Subscribe(std::move(listener));
}

}  // namespace plat
