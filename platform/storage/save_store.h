#pragma once
// The typed save-game store: values and records under string keys in one or
// more save files of the data folder (the default file and named ones such as
// "SaveFile1"), each an SQLite database of JSON texts. Any type with a
// JsonCodec can be stored: numbers, bools, strings, DateTime, records declared
// with Fields(), and containers of those.
//
//   plat::SaveStore::Save("Main", record);
//   PlayerData record = plat::SaveStore::Load("Main", PlayerData::Default());
//   plat::SaveStore::Save("Table", table, "SaveFile1");
//
// Each Save is one transaction: after a crash the key holds its old or its new
// value. A stored value that no longer reads as the asked type is set aside
// under "<key>.corrupt-<n>" with one log line and the default is returned.
#include <initializer_list>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>

#include "platform/json/json.h"
#include "platform/json/json_codec.h"

namespace plat {

class SaveStore {
 public:
  static constexpr std::string_view kDefaultFile = "SaveFile";

  // False, with one log line, when the value could not be stored.
  template <JsonConvertible T>
    requires(!std::is_convertible_v<const T&, std::string_view>)
  static bool Save(std::string_view key, const T& value, std::string_view file = kDefaultFile) {
    return SaveJson(key, ToJson(value), file);
  }
  static bool Save(std::string_view key, std::string_view text, std::string_view file = kDefaultFile) {
    return SaveJson(key, Json(text), file);
  }

  // Every key gets its value, or (false, with one log line) none does.
  using Entry = std::pair<std::string_view, Json>;
  static bool SaveAll(std::span<const Entry> values, std::string_view file = kDefaultFile);
  static bool SaveAll(std::initializer_list<Entry> values, std::string_view file = kDefaultFile) {
    return SaveAll(std::span<const Entry>(values.begin(), values.size()), file);
  }

  // The stored value, or `fallback` when the key is absent or unreadable.
  // Record fields missing from the stored value take their declared defaults.
  template <JsonConvertible T>
  static T Load(std::string_view key, T fallback, std::string_view file = kDefaultFile) {
    const std::optional<Json> json = LoadJson(key, file);
    if (!json) return fallback;
    T value{};
    if (FromJson(*json, value, key)) return value;
    SetAside(key, file, JsonCodec<T>::kExpected);
    return fallback;
  }
  static std::string Load(std::string_view key, const char* fallback, std::string_view file = kDefaultFile) {
    return Load(key, std::string(fallback), file);
  }

  static bool KeyExists(std::string_view key, std::string_view file = kDefaultFile);
  static bool DeleteKey(std::string_view key, std::string_view file = kDefaultFile);
  // Removes every key of the file.
  static bool DeleteFile(std::string_view file = kDefaultFile);

  // The same store for untyped values.
  static bool SaveJson(std::string_view key, const Json& value, std::string_view file = kDefaultFile);
  static std::optional<Json> LoadJson(std::string_view key, std::string_view file = kDefaultFile);

 private:
  static void SetAside(std::string_view key, std::string_view file, std::string_view expected);
};

// Saves to one file while the group lives land together: after a crash the
// file holds all of them or none of them. Groups on one file nest.
//
//   { plat::SaveGroup group;  plat::SaveStore::Save("Main", record);  plat::SaveStore::Save("Log", log); }
class SaveGroup {
 public:
  explicit SaveGroup(std::string_view file = SaveStore::kDefaultFile);
  ~SaveGroup();
  SaveGroup(const SaveGroup&) = delete;
  SaveGroup& operator=(const SaveGroup&) = delete;

  // Commits now; false, with one log line, when the writes were rolled back.
  bool Commit();

 private:
  std::string file_;
  bool open_ = false;
};

}  // namespace plat
