/*
 * Looks up members of a JSON object, checks their type and range, and converts them to the
 * program's own types. The keyed readers find the member through Member and hand it to the
 * matching value reader, except Bool, which checks in place. Failures end in Fail, which appends
 * to the caller's error list, so reading goes on past a bad field and one pass can collect several
 * errors. The caller must look at that list to learn whether the values are usable.
 */
#include "board/level_data/json_field_reader.h"

#include <cmath>
#include <limits>

namespace Qorv::Tazzle {

std::string FieldPath(std::string_view path, std::string_view key) {
  if (path.empty()) return std::string(key);
  return std::string(path) + "." + std::string(key);
}

std::string IndexPath(std::string_view path, size_t index) {
  return std::string(path) + "[" + std::to_string(index) + "]";
}

// The level is copied in as it stands now, so SetLevel has to come before the reads it is meant to
// label.
void JsonFieldReader::Fail(std::string field, std::string message) {
  errors_.push_back({file_, level_, std::move(field), std::move(message)});
}

bool JsonFieldReader::ExpectObject(const json& value, std::string_view path,
                                   std::initializer_list<std::string_view> known) {
  if (!value.is_object()) {
    Fail(std::string(path), std::string("must be an object, not ") + value.type_name());
    return false;
  }
  for (const auto& [key, member] : value.items()) {
    bool isKnown = false;
    for (std::string_view name : known) isKnown = isKnown || name == key;
    // An unknown key is reported but does not change the result: the object is still readable, and
    // the caller can go on to its known fields.
    if (!isKnown) Fail(FieldPath(path, key), "unknown field");
  }
  return true;
}

// The pointer aims into `object`, so it is good only while that document lives unchanged. A member
// holding JSON null counts as present.
const JsonFieldReader::json* JsonFieldReader::Member(const json& object, std::string_view key,
                                                     std::string_view path, Presence presence) {
  const auto it = object.find(key);
  if (it == object.end()) {
    if (presence == Presence::Required) Fail(FieldPath(path, key), "missing");
    return nullptr;
  }
  return &*it;
}

const JsonFieldReader::json* JsonFieldReader::Array(const json& object, std::string_view key,
                                                    std::string_view path, Presence presence) {
  const json* member = Member(object, key, path, presence);
  if (!member) return nullptr;
  if (!member->is_array()) {
    // Reported even for an optional array: only absence is excused, not a wrong type.
    Fail(FieldPath(path, key), std::string("must be an array, not ") + member->type_name());
    return nullptr;
  }
  return member;
}

void JsonFieldReader::Int32(const json& object, std::string_view key, std::string_view path,
                            int32_t& out, Presence presence) {
  if (const json* member = Member(object, key, path, presence)) {
    if (auto value = Int32Value(*member, FieldPath(path, key))) out = *value;
  }
}

void JsonFieldReader::Bool(const json& object, std::string_view key, std::string_view path, bool& out,
                           Presence presence) {
  const json* member = Member(object, key, path, presence);
  if (!member) return;
  if (member->is_boolean()) {
    out = member->get<bool>();
  } else {
    Fail(FieldPath(path, key), std::string("must be true or false, not ") + member->type_name());
  }
}

void JsonFieldReader::String(const json& object, std::string_view key, std::string_view path,
                             std::string& out, Presence presence) {
  if (const json* member = Member(object, key, path, presence)) {
    if (auto value = StringValue(*member, FieldPath(path, key))) out = std::move(*value);
  }
}

void JsonFieldReader::Vec3(const json& object, std::string_view key, std::string_view path,
                           plat::Vec3& out, Presence presence) {
  if (const json* member = Member(object, key, path, presence)) {
    if (auto value = Vec3Value(*member, FieldPath(path, key))) out = *value;
  }
}

std::optional<int32_t> JsonFieldReader::Int32Value(const json& value, std::string_view fieldPath) {
  // Tests the stored kind, not the value: 3.0 is held as a floating-point number and is refused as
  // a fraction.
  if (!value.is_number_integer()) {
    Fail(std::string(fieldPath), std::string("must be an integer, not ") +
                                     (value.is_number() ? "a fraction" : value.type_name()));
    return std::nullopt;
  }
  constexpr int64_t lo = std::numeric_limits<int32_t>::min();
  constexpr int64_t hi = std::numeric_limits<int32_t>::max();
  // Unsigned values are compared as uint64_t because 18446744073709551615 read as int64_t would
  // come out as -1 and pass. 2147483647 is accepted, 2147483648 is not.
  const bool inRange = value.is_number_unsigned() ? value.get<uint64_t>() <= static_cast<uint64_t>(hi)
                                                  : value.get<int64_t>() >= lo && value.get<int64_t>() <= hi;
  if (!inRange) {
    Fail(std::string(fieldPath), "is outside the 32-bit integer range");
    return std::nullopt;
  }
  return static_cast<int32_t>(value.get<int64_t>());
}

std::optional<std::string> JsonFieldReader::StringValue(const json& value, std::string_view fieldPath) {
  if (!value.is_string()) {
    Fail(std::string(fieldPath), std::string("must be a string, not ") + value.type_name());
    return std::nullopt;
  }
  return value.get<std::string>();
}

std::optional<plat::Vec3> JsonFieldReader::Vec3Value(const json& value, std::string_view fieldPath) {
  // The kind and size tests run before the indexing, which is not valid on a value of another kind
  // or a shorter array.
  const bool shaped = value.is_array() && value.size() == 3 && value[0].is_number() &&
                      value[1].is_number() && value[2].is_number();
  if (!shaped) {
    Fail(std::string(fieldPath), "must be an array of three numbers [x, y, z]");
    return std::nullopt;
  }
  // Range-checked as doubles: a double past the float range does not convert.
  constexpr double kFloatMax = std::numeric_limits<float>::max();
  for (size_t axis = 0; axis < 3; ++axis) {
    // Written as a negated <= so that a NaN, which fails every ordered comparison, is refused too.
    // 1e39 fails here, since the largest float is about 3.4e38.
    if (!(std::fabs(value[axis].get<double>()) <= kFloatMax)) {
      Fail(std::string(fieldPath), "is outside the float range");
      return std::nullopt;
    }
  }
  return plat::Vec3{static_cast<float>(value[0].get<double>()), static_cast<float>(value[1].get<double>()),
                    static_cast<float>(value[2].get<double>())};
}

std::optional<plat::Color> JsonFieldReader::ColorValue(const json& value, std::string_view fieldPath) {
  auto text = StringValue(value, fieldPath);
  if (!text) return std::nullopt;
  auto color = plat::Color::FromHex(*text);
  if (!color) Fail(std::string(fieldPath), "\"" + *text + "\" is not a colour \"#RRGGBB\" or \"#RRGGBBAA\"");
  return color;
}

}  // namespace Qorv::Tazzle
