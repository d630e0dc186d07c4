#pragma once
// Loading the level data for play, and checking a data folder without
// playing it (the app's --check-data).
#include <filesystem>
#include <vector>

#include "board/level_data/data_error.h"
#include "board/level_data/level_data_set.h"

namespace Qorv::Tazzle {

// Every refusal of the data folder: files that are missing or do not parse,
// fields that cannot be read, rules the data breaks, and a
// samples/levelconfig.json (when present) that is not a list of layout rows.
std::vector<DataError> CheckLevelData(const std::filesystem::path& dataDir);

// Reads and validates the data folder and registers its assets. Refused data
// is logged, one line per error, and the built-in levels are registered in
// its place, so the game always has something valid to play.
LevelDataSet LoadLevelData(const std::filesystem::path& dataDir);

// Registers the set's configuration assets, making each its type's Instance().
void RegisterLevelData(const LevelDataSet& data);

}  // namespace Qorv::Tazzle
