/*
 * Joins reading and validation into one error list, where a single entry is enough to refuse the
 * whole set. CheckTrayData stops at that list. LoadTrayData goes on to log it, puts the built-in
 * set in place of a refused one and registers the set it returns.
 */
#include "sibling_game/level_data/tray_data_loader.h"

#include <string>

#include "platform/assets/asset_database.h"
#include "platform/log/log.h"
#include "sibling_game/level_data/tray_data_files.h"
#include "sibling_game/level_data/tray_data_validator.h"

namespace Qorv::Loftra {
namespace {

constexpr size_t kMaxLoggedErrors = 50;

}  // namespace

std::vector<DataError> CheckTrayData(const std::filesystem::path& dataDir) {
  std::vector<DataError> errors;
  const TrayDataSet data = ReadTrayDataFiles(dataDir, errors);
  for (auto& error : ValidateTrayData(data)) errors.push_back(std::move(error));
  return errors;
}

TrayDataSet LoadTrayData(const std::filesystem::path& dataDir) {
  std::vector<DataError> errors;
  TrayDataSet data = ReadTrayDataFiles(dataDir, errors);
  for (auto& error : ValidateTrayData(data)) errors.push_back(std::move(error));
  if (errors.empty()) {
    // The table needs no null test here: a file that could not be read has added an error, so an
    // empty list means both assets exist.
    plat::Log::Info("Tray data: " + std::to_string(data.levelTable->levels.size()) + " levels from " +
                    (dataDir / kTrayDataFolder).string());
  } else {
    // With 73 errors, the first 50 are logged and the next line reports 23 more.
    for (size_t i = 0; i < errors.size() && i < kMaxLoggedErrors; ++i) plat::Log::Error(errors[i].ToString());
    if (errors.size() > kMaxLoggedErrors)
      plat::Log::Error("... and " + std::to_string(errors.size() - kMaxLoggedErrors) + " more tray data errors");
    plat::Log::Error("Tray data in " + (dataDir / kTrayDataFolder).string() + " refused (" +
                     std::to_string(errors.size()) + " errors); playing the built-in tray level");
    data = BuiltinTrayData();
  }
  RegisterTrayData(data);
  return data;
}

void RegisterTrayData(const TrayDataSet& data) {
  if (data.gameConfig) plat::AssetDatabase::Load(std::string(kTrayGameConfigAsset), data.gameConfig);
  if (data.levelTable) plat::AssetDatabase::Load(std::string(kTrayLevelTableAsset), data.levelTable);
}

}  // namespace Qorv::Loftra
