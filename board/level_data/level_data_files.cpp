#include "board/level_data/level_data_files.h"

#include <fstream>
#include <string>

#include "board/level_data/level_data_json.h"

namespace Qorv::Tazzle {
namespace {

using nlohmann::json;
namespace fs = std::filesystem;

// A list entry names a .json file below the layouts folder, nothing else.
bool IsSafeTemplatePath(const std::string& entry) {
  const fs::path path(entry);
  if (entry.empty() || path.is_absolute() || path.has_root_name() || path.has_root_directory()) return false;
  for (const auto& part : path) {
    if (part == ".." || part == ".") return false;
  }
  return path.extension() == ".json";
}

std::vector<LayoutTemplate> ReadTemplateList(const fs::path& dataDir, const json& lists, std::string_view key,
                                             JsonFieldReader& listReader, std::vector<DataError>& errors) {
  std::vector<LayoutTemplate> templates;
  const json* entries = listReader.Array(lists, key, "", Presence::Required);
  if (!entries) return templates;
  for (size_t i = 0; i < entries->size(); ++i) {
    const std::string entryPath = IndexPath(key, i);
    auto entry = listReader.StringValue((*entries)[i], entryPath);
    if (!entry) continue;
    if (!IsSafeTemplatePath(*entry)) {
      listReader.Fail(entryPath, "\"" + *entry + "\" must name a .json file inside " + std::string(kLayoutFolder) + "/");
      continue;
    }
    const std::string file = std::string(kLayoutFolder) + "/" + *entry;
    auto document = ReadJsonDocument(dataDir, file, errors);
    if (!document) continue;
    JsonFieldReader reader(file, errors);
    templates.push_back({file, ReadLayoutNode(*document, reader)});
  }
  return templates;
}

}  // namespace

std::optional<json> ReadJsonDocument(const fs::path& dataDir, std::string_view file, std::vector<DataError>& errors) {
  std::ifstream stream(dataDir / file, std::ios::binary);
  if (!stream) {
    errors.push_back({std::string(file), std::nullopt, "", "missing or unreadable"});
    return std::nullopt;
  }
  try {
    return json::parse(stream);
  } catch (const json::parse_error& error) {
    errors.push_back({std::string(file), std::nullopt, "", std::string("does not parse: ") + error.what()});
    return std::nullopt;
  }
}

LevelDataSet ReadLevelDataFiles(const fs::path& dataDir, std::vector<DataError>& errors) {
  LevelDataSet data;
  if (auto document = ReadJsonDocument(dataDir, kGameConfigFile, errors)) {
    JsonFieldReader reader(std::string(kGameConfigFile), errors);
    data.gameConfig = ReadGameConfig(*document, reader);
  }
  if (auto document = ReadJsonDocument(dataDir, kLevelTableFile, errors)) {
    JsonFieldReader reader(std::string(kLevelTableFile), errors);
    data.levelTable = ReadLevelContainer(*document, reader);
  }
  if (auto document = ReadJsonDocument(dataDir, kDifficultyFile, errors)) {
    JsonFieldReader reader(std::string(kDifficultyFile), errors);
    data.difficulty = ReadLevelDifficultyConfig(*document, reader);
  }
  if (auto document = ReadJsonDocument(dataDir, kLayoutListFile, errors)) {
    JsonFieldReader reader(std::string(kLayoutListFile), errors);
    if (reader.ExpectObject(*document, "", {"oldVisualLevel", "newVisualLevel"})) {
      data.layouts.oldVisualLevel = ReadTemplateList(dataDir, *document, "oldVisualLevel", reader, errors);
      data.layouts.newVisualLevel = ReadTemplateList(dataDir, *document, "newVisualLevel", reader, errors);
    }
  }
  return data;
}

}  // namespace Qorv::Tazzle
