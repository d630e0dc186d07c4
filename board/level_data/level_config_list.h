#pragma once
// The remote layout choice, kept in "levelconfig.json" in the app's private
// data folder: a JSON array of rows {"level", "newLayout"}.
#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

namespace Qorv::Tazzle {

struct CSVLevelConfig {
  int32_t level = 0;      // 1-based level number
  int32_t newLayout = 0;  // 1: new-layout templates, 0: old-layout ones, else ignored
  bool operator==(const CSVLevelConfig&) const = default;
};

struct LevelConfigList {
  std::vector<CSVLevelConfig> levels;
};

inline constexpr std::string_view kLevelConfigFileName = "levelconfig.json";

// Reads the file's text as a list of rows. A text that does not parse whole
// (a number no double holds included) has no rows and logs one line; a text whose rows are not a list (such
// as the default "{}") has no rows. A row that is not an object, or whose
// "level" or "newLayout" is not an int32, is dropped (one log line for all);
// a missing key reads 0.
LevelConfigList ParseLevelConfig(std::string_view text);

// The rows of "levelconfig.json" in the app's data folder; nothing when there
// is no such file. A file that cannot be read has no rows (logged).
std::optional<LevelConfigList> ReadLevelConfigFile();

}  // namespace Qorv::Tazzle
