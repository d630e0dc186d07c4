#pragma once
// The engine's JSON value (objects keep their insertion order, so records are
// written field by field in declaration order) and the two conversions to and
// from text that never throw.
#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

namespace plat {

using Json = nlohmann::ordered_json;

// nullopt, with one log line naming `label`, when `text` is not JSON.
std::optional<Json> ParseJson(std::string_view text, std::string_view label);

// Compact by default; invalid UTF-8 in strings is replaced rather than thrown on.
std::string DumpJson(const Json& json, int indent = -1);

}  // namespace plat
