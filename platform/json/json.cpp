/*
 * Wraps parsing and printing of JSON text, turning a syntax error into one warning with the label,
 * the error's path if there is one, and the message.
 */
#include "platform/json/json.h"

#include "platform/json/json_parse.h"
#include "platform/log/log.h"

namespace plat {

std::optional<Json> ParseJson(std::string_view text, std::string_view label) {
  JsonSyntaxError error;
  std::optional<Json> json = ParseJsonText<Json>(text, &error);
  if (!json) {
    Log::Warning("json: " + std::string(label) + " is not valid JSON (" +
                 (error.path.empty() ? std::string() : error.path + ": ") + error.message + ")");
  }
  return json;
}

std::string DumpJson(const Json& json, int indent) {
  // Non-ASCII characters are written as UTF-8, not as escapes.
  return json.dump(indent, ' ', /*ensure_ascii=*/false, Json::error_handler_t::replace);
}

}  // namespace plat
