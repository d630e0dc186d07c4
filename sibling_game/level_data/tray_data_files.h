#pragma once
// Reading the tray puzzle's files. Every field that is missing, unknown, of
// the wrong type or outside 32 bits is reported (file, level and field path)
// and keeps its default; a file that is missing, does not parse or nests
// deeper than the format does leaves its asset empty.
#include <filesystem>
#include <nlohmann/json.hpp>
#include <vector>

#include "board/level_data/data_error.h"
#include "sibling_game/level_data/tray_data_set.h"

namespace Qorv::Loftra {

using Qorv::Tazzle::DataError;

TrayDataSet ReadTrayDataFiles(const std::filesystem::path& dataDir, std::vector<DataError>& errors);

// The records of one document (tests feed them directly).
std::shared_ptr<GameConfig> ReadTrayGameConfig(const nlohmann::json& document, std::vector<DataError>& errors);
std::shared_ptr<LevelContainer> ReadTrayLevelTable(const nlohmann::json& document, std::vector<DataError>& errors);

}  // namespace Qorv::Loftra
