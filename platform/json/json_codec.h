#pragma once
// Typed values to and from JSON. A plain record declares its fields once:
//
//   struct ItemBoosterQuantity {
//     int32_t id = 0;
//     int32_t count = 0;
//     void Fields(auto& f) { f("id", id)("count", count); }
//   };
//
// and then round-trips through ToJson / FromJson, JSON text, JSON files and the
// save store. Reading is tolerant: a missing key keeps the field's default, an
// unknown key is ignored, and a value of the wrong type keeps the default and
// logs one line naming where it sits ("Main.Boosters[2].count").
//
// Supported field types: bool, every integer type (range-checked), float and
// double, std::string, enums (as their number), DateTime (as ticks), records,
// std::vector, std::array, std::optional (null when empty) and std::map keyed
// by strings, integers or enums. Other types can specialize JsonCodec<T>.
#include <array>
#include <charconv>
#include <cmath>
#include <concepts>
#include <limits>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "platform/json/json.h"
#include "platform/storage/date_time.h"

namespace plat {

// Where a value sits in a document, kept on the stack while reading and turned
// into text only for a log line.
class JsonPath {
 public:
  explicit JsonPath(std::string_view root) : key_(root) {}
  JsonPath(const JsonPath& parent, std::string_view key) : parent_(&parent), key_(key) {}
  JsonPath(const JsonPath& parent, size_t index) : parent_(&parent), index_(index) {}
  std::string ToString() const;

 private:
  const JsonPath* parent_ = nullptr;
  std::string_view key_;
  std::optional<size_t> index_;
};

// One warning: the value at `path` is not `expected`, so its default was kept.
void LogWrongJsonType(const JsonPath& path, std::string_view expected);

// Each codec: `kExpected` (for log lines), `Write(value)`, and `Read(json, value,
// path)`, which returns false and leaves `value` unchanged when the JSON value
// has the wrong type. Failures nested inside containers are logged where found.
template <typename T>
struct JsonCodec;

namespace json_detail {
struct FieldProbe {
  template <typename T>
  FieldProbe& operator()(std::string_view, T&) { return *this; }
};
}  // namespace json_detail

template <typename T>
concept JsonRecord = std::is_class_v<T> && requires(T& record, json_detail::FieldProbe& probe) {
  record.Fields(probe);
};

template <typename T>
concept JsonConvertible = requires(const Json& json, T& value, const JsonPath& path) {
  { JsonCodec<T>::Write(std::as_const(value)) } -> std::convertible_to<Json>;
  { JsonCodec<T>::Read(json, value, path) } -> std::same_as<bool>;
};

template <typename T>
Json ToJson(const T& value) {
  return JsonCodec<T>::Write(value);
}

// False, with `value` unchanged, when the root of `json` has the wrong type
// (nothing is logged for the root; the caller decides what that means).
template <typename T>
bool FromJson(const Json& json, T& value, std::string_view label) {
  return JsonCodec<T>::Read(json, value, JsonPath(label));
}

namespace json_detail {

template <typename T>
void ReadNested(const Json& json, T& value, const JsonPath& path) {
  if (!JsonCodec<T>::Read(json, value, path)) LogWrongJsonType(path, JsonCodec<T>::kExpected);
}

class FieldWriter {
 public:
  explicit FieldWriter(Json& object) : object_(object) {}
  template <typename T>
  FieldWriter& operator()(std::string_view name, const T& value) {
    object_[name] = JsonCodec<T>::Write(value);
    return *this;
  }

 private:
  Json& object_;
};

class FieldReader {
 public:
  FieldReader(const Json& object, const JsonPath& path) : object_(object), path_(path) {}
  template <typename T>
  FieldReader& operator()(std::string_view name, T& value) {
    if (auto it = object_.find(name); it != object_.end()) ReadNested(*it, value, JsonPath(path_, name));
    return *this;
  }

 private:
  const Json& object_;
  const JsonPath& path_;
};

template <typename Key>
std::string KeyText(const Key& key) {
  if constexpr (std::is_enum_v<Key>) return std::to_string(static_cast<std::underlying_type_t<Key>>(key));
  else if constexpr (std::is_integral_v<Key>) return std::to_string(key);
  else return std::string(key);
}

template <typename Key>
bool ParseKey(std::string_view text, Key& key) {
  if constexpr (std::is_same_v<Key, std::string>) {
    key = std::string(text);
    return true;
  } else {
    using Number = typename std::conditional_t<std::is_enum_v<Key>, std::underlying_type<Key>, std::type_identity<Key>>::type;
    Number number{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    if (error != std::errc() || end != text.data() + text.size()) return false;
    key = static_cast<Key>(number);
    return true;
  }
}

}  // namespace json_detail

template <>
struct JsonCodec<bool> {
  static constexpr std::string_view kExpected = "a boolean";
  static Json Write(bool value) { return value; }
  static bool Read(const Json& json, bool& value, const JsonPath&) {
    if (!json.is_boolean()) return false;
    value = json.get<bool>();
    return true;
  }
};

template <typename T>
  requires std::integral<T> && (!std::same_as<T, bool>)
struct JsonCodec<T> {
  static constexpr std::string_view kExpected = "an integer in range";
  static Json Write(T value) { return value; }
  static bool Read(const Json& json, T& value, const JsonPath&) {
    if (json.is_number_unsigned()) {
      const auto number = json.get<uint64_t>();
      if (number > static_cast<uint64_t>(std::numeric_limits<T>::max())) return false;
      value = static_cast<T>(number);
      return true;
    }
    if (!json.is_number_integer()) return false;
    const auto number = json.get<int64_t>();
    if (!std::in_range<T>(number)) return false;
    value = static_cast<T>(number);
    return true;
  }
};

template <std::floating_point T>
struct JsonCodec<T> {
  static constexpr std::string_view kExpected = "a number in range";
  static Json Write(T value) { return value; }
  static bool Read(const Json& json, T& value, const JsonPath&) {
    if (!json.is_number()) return false;
    const double number = json.get<double>();
    if (!(std::fabs(number) <= static_cast<double>(std::numeric_limits<T>::max()))) return false;
    value = static_cast<T>(number);
    return true;
  }
};

template <typename T>
  requires std::is_enum_v<T>
struct JsonCodec<T> {
  using Number = std::underlying_type_t<T>;
  static constexpr std::string_view kExpected = JsonCodec<Number>::kExpected;
  static Json Write(T value) { return static_cast<Number>(value); }
  static bool Read(const Json& json, T& value, const JsonPath& path) {
    Number number{};
    if (!JsonCodec<Number>::Read(json, number, path)) return false;
    value = static_cast<T>(number);
    return true;
  }
};

template <>
struct JsonCodec<std::string> {
  static constexpr std::string_view kExpected = "a string";
  static Json Write(const std::string& value) { return value; }
  static bool Read(const Json& json, std::string& value, const JsonPath&) {
    if (!json.is_string()) return false;
    value = json.get_ref<const std::string&>();
    return true;
  }
};

template <>
struct JsonCodec<DateTime> {
  static constexpr std::string_view kExpected = "a date-time (ticks)";
  static Json Write(DateTime value) { return value.Ticks(); }
  static bool Read(const Json& json, DateTime& value, const JsonPath& path) {
    int64_t ticks = 0;
    if (!JsonCodec<int64_t>::Read(json, ticks, path) || ticks < 0 || ticks > DateTime::kMaxTicks) return false;
    value = DateTime::FromTicks(ticks);
    return true;
  }
};

template <JsonRecord T>
struct JsonCodec<T> {
  static constexpr std::string_view kExpected = "an object";
  static Json Write(const T& record) {
    Json object = Json::object();
    json_detail::FieldWriter writer(object);
    // Fields() is written once for both directions; the writer only reads.
    const_cast<T&>(record).Fields(writer);
    return object;
  }
  static bool Read(const Json& json, T& record, const JsonPath& path) {
    if (!json.is_object()) return false;
    json_detail::FieldReader reader(json, path);
    record.Fields(reader);
    return true;
  }
};

template <typename T>
struct JsonCodec<std::vector<T>> {
  static constexpr std::string_view kExpected = "an array";
  static Json Write(const std::vector<T>& values) {
    Json array = Json::array();
    for (const auto& value : values) array.push_back(JsonCodec<T>::Write(value));
    return array;
  }
  // An element of the wrong type is kept in its place as a default value.
  static bool Read(const Json& json, std::vector<T>& values, const JsonPath& path) {
    if (!json.is_array()) return false;
    std::vector<T> read;
    read.reserve(json.size());
    for (size_t i = 0; i < json.size(); ++i) {
      T value{};
      json_detail::ReadNested(json[i], value, JsonPath(path, i));
      read.push_back(std::move(value));
    }
    values = std::move(read);
    return true;
  }
};

template <typename T, size_t N>
struct JsonCodec<std::array<T, N>> {
  static constexpr std::string_view kExpected = "an array";
  static Json Write(const std::array<T, N>& values) {
    Json array = Json::array();
    for (const auto& value : values) array.push_back(JsonCodec<T>::Write(value));
    return array;
  }
  // Missing trailing elements keep their defaults; extra ones are ignored.
  static bool Read(const Json& json, std::array<T, N>& values, const JsonPath& path) {
    if (!json.is_array()) return false;
    for (size_t i = 0; i < N && i < json.size(); ++i) json_detail::ReadNested(json[i], values[i], JsonPath(path, i));
    return true;
  }
};

template <typename T>
struct JsonCodec<std::optional<T>> {
  static constexpr std::string_view kExpected = JsonCodec<T>::kExpected;
  static Json Write(const std::optional<T>& value) { return value ? JsonCodec<T>::Write(*value) : Json(); }
  static bool Read(const Json& json, std::optional<T>& value, const JsonPath& path) {
    if (json.is_null()) {
      value.reset();
      return true;
    }
    T read{};
    if (!JsonCodec<T>::Read(json, read, path)) return false;
    value = std::move(read);
    return true;
  }
};

template <typename Key, typename T>
  requires std::same_as<Key, std::string> || std::integral<Key> || std::is_enum_v<Key>
struct JsonCodec<std::map<Key, T>> {
  static constexpr std::string_view kExpected = "an object";
  static Json Write(const std::map<Key, T>& values) {
    Json object = Json::object();
    for (const auto& [key, value] : values) object[json_detail::KeyText(key)] = JsonCodec<T>::Write(value);
    return object;
  }
  // A key that does not read as `Key` is dropped with a log line.
  static bool Read(const Json& json, std::map<Key, T>& values, const JsonPath& path) {
    if (!json.is_object()) return false;
    std::map<Key, T> read;
    for (const auto& [text, element] : json.items()) {
      const JsonPath element_path(path, text);
      Key key{};
      if (!json_detail::ParseKey(text, key)) {
        LogWrongJsonType(element_path, "a key of the map's key type");
        continue;
      }
      json_detail::ReadNested(element, read[key], element_path);
    }
    values = std::move(read);
    return true;
  }
};

}  // namespace plat
