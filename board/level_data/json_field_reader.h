#pragma once
// Reads typed fields out of a JSON document and reports, instead of
// throwing, every field that is missing, of the wrong type or unknown.
#include <cstdint>
#include <initializer_list>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "board/level_data/data_error.h"
#include "platform/math/color.h"
#include "platform/math/vector.h"

namespace Qorv::Tazzle {

enum class Presence { Required, Optional };

std::string FieldPath(std::string_view path, std::string_view key);
std::string IndexPath(std::string_view path, size_t index);

class JsonFieldReader {
 public:
  using json = nlohmann::json;

  JsonFieldReader(std::string file, std::vector<DataError>& errors)
      : file_(std::move(file)), errors_(errors) {}

  // The level that later errors belong to (nothing: none).
  void SetLevel(std::optional<int32_t> level) { level_ = level; }
  void Fail(std::string field, std::string message);

  // True when `value` is an object; reports it otherwise, and reports every
  // key not in `known`.
  bool ExpectObject(const json& value, std::string_view path,
                    std::initializer_list<std::string_view> known);

  // The member `key` of `object` when it is an array; nothing otherwise
  // (reported when required or present with another type).
  const json* Array(const json& object, std::string_view key, std::string_view path, Presence presence);
  // The member `key` when present (reported when required and absent).
  const json* Member(const json& object, std::string_view key, std::string_view path, Presence presence);

  // Keyed readers: `out` keeps its value when the member is absent or bad.
  void Int32(const json& object, std::string_view key, std::string_view path, int32_t& out, Presence presence);
  void Bool(const json& object, std::string_view key, std::string_view path, bool& out, Presence presence);
  void String(const json& object, std::string_view key, std::string_view path, std::string& out, Presence presence);
  void Vec3(const json& object, std::string_view key, std::string_view path, plat::Vec3& out, Presence presence);

  // Value readers; `fieldPath` is the path of the value itself.
  std::optional<int32_t> Int32Value(const json& value, std::string_view fieldPath);
  std::optional<std::string> StringValue(const json& value, std::string_view fieldPath);
  std::optional<plat::Vec3> Vec3Value(const json& value, std::string_view fieldPath);
  // "#RRGGBB" or "#RRGGBBAA".
  std::optional<plat::Color> ColorValue(const json& value, std::string_view fieldPath);

 private:
  std::string file_;
  std::optional<int32_t> level_;
  std::vector<DataError>& errors_;
};

}  // namespace Qorv::Tazzle
