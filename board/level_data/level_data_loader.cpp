/*
 * Turns a data folder into the set the game plays, or just into a list of its errors. Both ways
 * read the files first and then validate whatever was read, gathering everything in one list.
 * Loading is all or nothing: a single error swaps the whole set for the built-in one, and the set
 * that is registered is the one returned.
 */
#include "board/level_data/level_data_loader.h"

#include <string>

#include "board/level_data/builtin_level_data.h"
#include "board/level_data/json_field_reader.h"
#include "board/level_data/level_data_files.h"
#include "board/level_data/level_data_validator.h"
#include "platform/assets/asset_database.h"
#include "platform/log/log.h"

namespace Qorv::Tazzle {
namespace {

namespace fs = std::filesystem;

constexpr size_t kMaxLoggedErrors = 50;

// Runs only from CheckLevelData, so a malformed sample is reported there but does not stop the
// folder from being played.
void CheckLevelConfigSample(const fs::path& dataDir, std::vector<DataError>& errors) {
  std::error_code missing;
  if (!fs::exists(dataDir / kLevelConfigSampleFile, missing)) return;
  const auto document = ReadJsonDocument(dataDir, kLevelConfigSampleFile, errors);
  if (!document) return;
  JsonFieldReader reader(std::string(kLevelConfigSampleFile), errors);
  if (!document->is_array()) {
    reader.Fail("", "must be an array of rows {\"level\", \"newLayout\"}");
    return;
  }
  for (size_t i = 0; i < document->size(); ++i) {
    const std::string path = IndexPath("", i);
    const auto& row = (*document)[i];
    if (!reader.ExpectObject(row, path, {"level", "newLayout"})) continue;
    // Only receives the values; the two reads are made for the errors they report.
    int32_t value = 0;
    reader.Int32(row, "level", path, value, Presence::Required);
    reader.Int32(row, "newLayout", path, value, Presence::Required);
  }
}

}  // namespace

std::vector<DataError> CheckLevelData(const fs::path& dataDir) {
  std::vector<DataError> errors;
  const LevelDataSet data = ReadLevelDataFiles(dataDir, errors);
  for (auto& error : ValidateLevelData(data)) errors.push_back(std::move(error));
  CheckLevelConfigSample(dataDir, errors);
  return errors;
}

LevelDataSet LoadLevelData(const fs::path& dataDir) {
  std::vector<DataError> errors;
  LevelDataSet data = ReadLevelDataFiles(dataDir, errors);
  for (auto& error : ValidateLevelData(data)) errors.push_back(std::move(error));
  // An unread file has already left an error, so an empty list means the level table was read.
  if (errors.empty()) {
    plat::Log::Info("Level data: " + std::to_string(data.levelTable->levels.size()) + " levels from " +
                    dataDir.string());
  } else {
    // With 53 errors, 50 are logged, the next line says 3 more, and the closing line gives all 53.
    for (size_t i = 0; i < errors.size() && i < kMaxLoggedErrors; ++i) plat::Log::Error(errors[i].ToString());
    if (errors.size() > kMaxLoggedErrors) {
      plat::Log::Error("... and " + std::to_string(errors.size() - kMaxLoggedErrors) + " more level data errors");
    }
    plat::Log::Error("Level data in " + dataDir.string() + " refused (" + std::to_string(errors.size()) +
                     " errors); playing the built-in levels");
    data = BuiltinLevelData();
  }
  RegisterLevelData(data);
  return data;
}

// The layout lists are not registered; they reach the caller only through the set LoadLevelData
// returns.
void RegisterLevelData(const LevelDataSet& data) {
  plat::AssetDatabase::Load(std::string(kGameConfigAsset), data.gameConfig);
  plat::AssetDatabase::Load(std::string(kLevelTableAsset), data.levelTable);
  plat::AssetDatabase::Load(std::string(kDifficultyAsset), data.difficulty);
}

}  // namespace Qorv::Tazzle
