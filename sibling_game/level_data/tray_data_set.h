#pragma once
// The tray puzzle's data as one set: the configuration and the level table,
// read from the tray_puzzle/ folder of the data folder.
#include <memory>
#include <string_view>

#include "sibling_game/level_data/game_config.h"
#include "sibling_game/level_data/level_container.h"

namespace Qorv::Loftra {

// Files, relative to the data folder.
inline constexpr std::string_view kTrayDataFolder = "tray_puzzle";
inline constexpr std::string_view kTrayGameConfigFile = "tray_puzzle/game_config.json";
inline constexpr std::string_view kTrayLevelTableFile = "tray_puzzle/levels.json";

// Names the assets are registered under (beside the current game's).
inline constexpr std::string_view kTrayGameConfigAsset = "Loftra.GameConfig";
inline constexpr std::string_view kTrayLevelTableAsset = "Loftra.LevelContainer";

struct TrayDataSet {
  // Empty where a file could not be read.
  std::shared_ptr<GameConfig> gameConfig;
  std::shared_ptr<LevelContainer> levelTable;
};

}  // namespace Qorv::Loftra
