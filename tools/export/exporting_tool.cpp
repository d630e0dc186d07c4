/*
 * Exports one level's difficulty record as a JSON file in the project data folder. The level comes
 * from the name of the object holding the tool, its record is looked up in the shared
 * configuration, and the text is written under a name made from the same number. Each step that
 * fails ends the export with false.
 */
#include "tools/export/exporting_tool.h"

#include <charconv>
#include <system_error>

#include "platform/json/json.h"
#include "platform/log/log.h"
#include "platform/scene/game_object.h"
#include "platform/storage/file_io.h"
#include "tools/project/project_data_folder.h"

namespace Qorv::Tazzle {

using Runtime::Config::LevelDifficultyConfig;
using Runtime::Config::LevelDifficultyConfigItem;

// Reads the word after the first space and ignores the rest: "Level 12 old" gives 12. The first
// word is not checked, so "Stage 7" gives 7.
std::optional<int32_t> LevelNumberFromName(std::string_view name) {
  const size_t space = name.find(' ');
  if (space == std::string_view::npos) return std::nullopt;
  std::string_view word = name.substr(space + 1);
  word = word.substr(0, word.find(' '));
  int32_t level = 0;
  const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), level);
  // The whole word must be a number that fits, so "Level 12a", "Level 99999999999" and a name with
  // two spaces before the number give nothing.
  if (word.empty() || error != std::errc() || end != word.data() + word.size()) return std::nullopt;
  return level;
}

std::string DifficultyItemJson(const LevelDifficultyConfigItem& item) {
  // Created as an array from the start, so an item without bands is written as [] and not as null.
  plat::Json colours = plat::Json::array();
  for (const auto& band : item.pccData)
    colours.push_back({{"lppValue", band.lppValue}, {"ccsValue", band.ccsValue}, {"maxColor", band.maxColor}});
  plat::Json runs = plat::Json::array();
  for (const auto& band : item.pgcData) runs.push_back({{"lppValue", band.lppValue}, {"gcValue", band.gcValue}});
  plat::Json record = plat::Json::object();
  record["levelIndex"] = item.levelIndex;
  record["pccData"] = std::move(colours);
  record["pgcData"] = std::move(runs);
  return plat::DumpJson(record);
}

std::filesystem::path DifficultyExportPath(int32_t level) {
  return ProjectDataFolder::Root() / kDifficultyExportFolder / ("LevelDiff" + std::to_string(level) + ".json");
}

bool ExportingTool::BakeLevel() {
  const std::string& name = gameObject().name();
  const std::optional<int32_t> level = LevelNumberFromName(name);
  if (!level) {
    plat::Log::Error("ExportingTool: \"" + name + "\" does not name a level (expected \"Level <number>\")");
    return false;
  }
  const std::shared_ptr<LevelDifficultyConfig> config = LevelDifficultyConfig::Instance();
  // Points into config->items, which the shared pointer above keeps alive until the method
  // returns. The first match wins if a level is listed twice, and a missing configuration ends in
  // the same error as a missing item.
  const LevelDifficultyConfigItem* found = nullptr;
  if (config) {
    for (const LevelDifficultyConfigItem& item : config->items)
      if (item.levelIndex == *level) {
        found = &item;
        break;
      }
  }
  if (!found) {
    plat::Log::Error("ExportingTool: no difficulty item has levelIndex " + std::to_string(*level));
    return false;
  }
  const std::filesystem::path path = DifficultyExportPath(*level);
  std::error_code error;
  // An existing folder is no error here, so repeated exports pass.
  std::filesystem::create_directories(path.parent_path(), error);
  if (error) {
    plat::Log::Error("ExportingTool: cannot create " + path.parent_path().string() + ": " + error.message());
    return false;
  }
  if (!plat::WriteFileAtomically(path, DifficultyItemJson(*found))) return false;
  plat::Log::Info("ExportingTool: wrote " + path.string());
  return true;
}

}  // namespace Qorv::Tazzle
