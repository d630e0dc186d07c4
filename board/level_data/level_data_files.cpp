/*
 * Reads the JSON files of a data folder into one LevelDataSet. Each document passes through
 * ReadJsonDocument and ParseJsonDocument, then through the reader for its asset, and all of them
 * append to one shared error list. The files are read independently, so a broken one does not hide
 * the errors of the rest. The layout list names further template files, which are read through a
 * cache that both lists share.
 */
#include "board/level_data/level_data_files.h"

#include <charconv>
#include <map>
#include <set>
#include <string>

#include "board/level_data/layout_bake.h"
#include "board/level_data/level_data_json.h"
#include "platform/json/json_parse.h"
#include "platform/storage/file_io.h"

namespace Qorv::Tazzle {
namespace {

using nlohmann::json;
namespace fs = std::filesystem;

// A list entry names a .json file below the layouts folder, nothing else.
bool IsSafeTemplatePath(const std::string& entry) {
  const fs::path path(entry);
  // On Windows "C:a.json" has a root name and "/a.json" a root directory, yet neither is absolute,
  // so all three tests are needed.
  if (entry.empty() || path.is_absolute() || path.has_root_name() || path.has_root_directory()) return false;
  for (const auto& part : path) {
    // Runs on the path as written, before it is normalised, so "a/../b.json" is refused even
    // though it would end up inside the folder.
    if (part == ".." || part == ".") return false;
  }
  return path.extension() == ".json";
}

// Templates by file, each read at most once however often the lists name it
// (nothing: the file was refused).
using TemplateCache = std::map<std::string, std::optional<LayoutNode>, std::less<>>;

// Refused entries are reported and skipped, so the result keeps the list's order but may be
// shorter. A file may stand in both lists, but only once in each.
std::vector<LayoutTemplate> ReadTemplateList(const fs::path& dataDir, const json& lists, std::string_view key,
                                             JsonFieldReader& listReader, TemplateCache& cache,
                                             std::vector<DataError>& errors) {
  std::vector<LayoutTemplate> templates;
  const json* entries = listReader.Array(lists, key, "", Presence::Required);
  if (!entries) return templates;
  std::set<std::string, std::less<>> listed;
  for (size_t i = 0; i < entries->size(); ++i) {
    const std::string entryPath = IndexPath(key, i);
    auto entry = listReader.StringValue((*entries)[i], entryPath);
    if (!entry) continue;
    if (!IsSafeTemplatePath(*entry)) {
      listReader.Fail(entryPath, "\"" + *entry + "\" must name a .json file inside " + std::string(kLayoutFolder) + "/");
      continue;
    }
    // One spelling per file ("old//a.json" is "old/a.json").
    const std::string normal = fs::path(*entry).lexically_normal().generic_string();
    if (!listed.insert(normal).second) {
      listReader.Fail(entryPath, "\"" + *entry + "\" is listed a second time");
      continue;
    }
    const std::string file = std::string(kLayoutFolder) + "/" + normal;
    // A new entry starts out as nothing and stays so when the file cannot be read, so the second
    // list neither reads it again nor repeats its errors.
    auto [cached, unread] = cache.try_emplace(file);
    if (unread) {
      if (auto document = ReadJsonDocument(dataDir, file, errors)) {
        JsonFieldReader reader(file, errors);
        cached->second = ReadLayoutNode(*document, reader);
      }
    }
    if (cached->second) templates.push_back({file, *cached->second});
  }
  return templates;
}

// The level a path of the level table or the difficulty file belongs to
// ("levels[2]..." is level 3).
std::optional<int32_t> LevelOfPath(std::string_view file, std::string_view path) {
  std::string_view list;
  if (file == kLevelTableFile) list = "levels[";
  if (file == kDifficultyFile) list = "items[";
  if (list.empty() || !path.starts_with(list)) return std::nullopt;
  path.remove_prefix(list.size());
  int32_t index = 0;
  // For "levels[2].id" the text left is "2].id": the number read is 2, `end` stands on the bracket
  // and the result is level 3. A path that stops right after the digits is refused before `end` is
  // read.
  const auto [end, error] = std::from_chars(path.data(), path.data() + path.size(), index);
  if (error != std::errc() || end == path.data() + path.size() || *end != ']' || index >= kMaxLevelCount) return std::nullopt;
  return index + 1;
}

}  // namespace

std::optional<json> ReadJsonDocument(const fs::path& dataDir, std::string_view file, std::vector<DataError>& errors) {
  const std::optional<std::string> text = plat::ReadWholeFile(dataDir / file);
  if (!text) {
    errors.push_back({std::string(file), std::nullopt, "", "missing or unreadable"});
    return std::nullopt;
  }
  return ParseJsonDocument(*text, file, errors);
}

std::optional<json> ParseJsonDocument(std::string_view text, std::string_view file, std::vector<DataError>& errors) {
  plat::JsonSyntaxError error;
  std::optional<json> document = plat::ParseJsonText<json>(text, &error);
  if (!document) {
    // A syntax error inside a level's entry is filed under that level, because the path where
    // parsing stopped goes through LevelOfPath.
    errors.push_back({std::string(file), LevelOfPath(file, error.path), error.path, "does not parse: " + error.message});
  }
  return document;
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
      TemplateCache cache;
      data.layouts.oldVisualLevel = ReadTemplateList(dataDir, *document, "oldVisualLevel", reader, cache, errors);
      data.layouts.newVisualLevel = ReadTemplateList(dataDir, *document, "newVisualLevel", reader, cache, errors);
    }
  }
  return data;
}

}  // namespace Qorv::Tazzle
