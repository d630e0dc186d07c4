#pragma once
// Loading the tray puzzle's data for play, and checking it without playing
// (the app's --check-data).
#include <filesystem>
#include <vector>

#include "board/level_data/data_error.h"
#include "sibling_game/level_data/tray_data_set.h"

namespace Qorv::Loftra {

// Every refusal of DIR/tray_puzzle/: unreadable files and fields, and the rules.
std::vector<Qorv::Tazzle::DataError> CheckTrayData(const std::filesystem::path& dataDir);

// Reads and validates DIR/tray_puzzle/ and registers its assets. Refused data
// is logged (the first 50 errors and a summary) and the built-in one-level
// set is registered in its place.
TrayDataSet LoadTrayData(const std::filesystem::path& dataDir);

// A valid set of one plain 4 x 6 level, played when the files are refused.
TrayDataSet BuiltinTrayData();

// Registers the set's assets, making each its type's Instance().
void RegisterTrayData(const TrayDataSet& data);

}  // namespace Qorv::Loftra
