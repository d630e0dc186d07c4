#pragma once
// Typed values to and from JSON text: the serializer for plain records.
#include <string>
#include <string_view>

#include "platform/json/json.h"
#include "platform/json/json_codec.h"

namespace plat {

template <typename T>
std::string ToJsonText(const T& value, int indent = -1) {
  return DumpJson(ToJson(value), indent);
}

// False, with one log line naming `label` and `value` unchanged, when `text`
// is not JSON or its root has the wrong type. Fields are read tolerantly.
template <typename T>
bool FromJsonText(std::string_view text, T& value, std::string_view label) {
  const std::optional<Json> json = ParseJson(text, label);
  if (!json) return false;
  if (FromJson(*json, value, label)) return true;
  LogWrongJsonType(JsonPath(label), JsonCodec<T>::kExpected);
  return false;
}

}  // namespace plat
