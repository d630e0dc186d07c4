#pragma once
// JSON files of the data folder. A file that exists but is not JSON, or whose
// root is not the asked type, is set aside as "<name>.corrupt-<n>" with one log
// line and the caller gets its default: the only copy is never overwritten.
#include <optional>
#include <string>
#include <string_view>

#include "platform/json/json_codec.h"
#include "platform/json/json_document.h"
#include "platform/storage/data_file.h"

namespace plat {

class JsonFile {
 public:
  // A null document when the file is absent or was set aside.
  static JsonDocument Read(std::string_view name);

  // Reads the file into `value` (fields tolerantly, see json_codec.h). False,
  // with `value` unchanged, when the file is absent or was set aside.
  template <typename T>
  static bool Load(std::string_view name, T& value) {
    const std::optional<Json> json = ReadJson(name);
    if (!json) return false;
    if (FromJson(*json, value, name)) return true;
    SetAside(name, "its root is not " + std::string(JsonCodec<T>::kExpected));
    return false;
  }

  template <typename T>
  static bool Save(std::string_view name, const T& value, int indent = -1) {
    return DataFile::Write(name, DumpJson(ToJson(value), indent));
  }

 private:
  static std::optional<Json> ReadJson(std::string_view name);
  static void SetAside(std::string_view name, std::string_view reason);
};

}  // namespace plat
