/*
 * Turns the layout-choice file into rows, dropping what it cannot use instead of failing.
 * ReadLevelConfigFile fetches the text, and ParseLevelConfig parses it whole, then checks it row
 * by row through ReadRowField.
 */
#include "board/level_data/level_config_list.h"

#include <limits>
#include <nlohmann/json.hpp>
#include <string>

#include "platform/json/json_parse.h"
#include "platform/log/log.h"
#include "platform/storage/data_file.h"

namespace Qorv::Tazzle {
namespace {

using nlohmann::json;

// Reads an int32 member: a missing key gives 0, anything but an int32 fails.
bool ReadRowField(const json& row, const char* key, int32_t& out) {
  const auto it = row.find(key);
  // Leaves `out` at the caller's value, which is 0 in a fresh CSVLevelConfig.
  if (it == row.end()) return true;
  if (!it->is_number_integer()) return false;
  // Compared unsigned, since 18446744073709551615 read as int64_t would turn into -1 and pass the
  // range test.
  if (it->is_number_unsigned()) {
    const auto value = it->get<uint64_t>();
    if (value > static_cast<uint64_t>(std::numeric_limits<int32_t>::max())) return false;
    out = static_cast<int32_t>(value);
    return true;
  }
  const auto value = it->get<int64_t>();
  if (value < std::numeric_limits<int32_t>::min() || value > std::numeric_limits<int32_t>::max()) {
    return false;
  }
  out = static_cast<int32_t>(value);
  return true;
}

}  // namespace

LevelConfigList ParseLevelConfig(std::string_view text) {
  LevelConfigList list;
  plat::JsonSyntaxError error;
  const std::optional<json> document = plat::ParseJsonText<json>(text, &error);
  if (!document) {
    plat::Log::Warning(std::string(kLevelConfigFileName) + " does not parse, no layout rows: " +
                       (error.path.empty() ? std::string() : error.path + ": ") + error.message);
    return list;
  }
  const json& rows = *document;
  if (!rows.is_array()) return list;
  size_t dropped = 0;
  for (const json& row : rows) {
    CSVLevelConfig entry;
    // Each row fills a fresh entry, so a field read before the failing one is thrown away with it:
    // level 5 with newLayout "1" adds nothing.
    if (!row.is_object() || !ReadRowField(row, "level", entry.level) ||
        !ReadRowField(row, "newLayout", entry.newLayout)) {
      ++dropped;
      continue;
    }
    list.levels.push_back(entry);
  }
  if (dropped > 0) {
    plat::Log::Warning(std::string(kLevelConfigFileName) + ": " + std::to_string(dropped) +
                       " malformed layout rows ignored");
  }
  return list;
}

std::optional<LevelConfigList> ReadLevelConfigFile() {
  if (!plat::DataFile::Exists(kLevelConfigFileName)) return std::nullopt;
  const auto text = plat::DataFile::Read(kLevelConfigFileName);
  // An empty list and no list lead BakeLayouts to the same table; only the return value tells them
  // apart.
  return text ? ParseLevelConfig(*text) : LevelConfigList{};
}

}  // namespace Qorv::Tazzle
