#include "platform/json/json.h"

#include "platform/log/log.h"

namespace plat {

std::optional<Json> ParseJson(std::string_view text, std::string_view label) {
  Json json = Json::parse(text, nullptr, /*allow_exceptions=*/false);
  if (json.is_discarded()) {
    Log::Warning("json: " + std::string(label) + " is not valid JSON");
    return std::nullopt;
  }
  return json;
}

std::string DumpJson(const Json& json, int indent) {
  return json.dump(indent, ' ', /*ensure_ascii=*/false, Json::error_handler_t::replace);
}

}  // namespace plat
