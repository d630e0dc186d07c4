#pragma once
// The board's level data as one set: the three configuration assets and the
// two layout-template lists, with the files they are read from.
#include <memory>
#include <string_view>

#include "board/level_data/game_config.h"
#include "board/level_data/layout_node.h"
#include "board/level_data/level_container.h"
#include "board/level_data/level_difficulty_config.h"

namespace Qorv::Tazzle {

// Files of the data folder, relative to it.
inline constexpr std::string_view kGameConfigFile = "game_config.json";
inline constexpr std::string_view kLevelTableFile = "levels.json";
inline constexpr std::string_view kDifficultyFile = "level_difficulty.json";
inline constexpr std::string_view kLayoutFolder = "layouts";
inline constexpr std::string_view kLayoutListFile = "layouts/layouts.json";  // entries relative to layouts/
inline constexpr std::string_view kLevelConfigSampleFile = "samples/levelconfig.json";

// Names the assets are registered under.
inline constexpr std::string_view kGameConfigAsset = "GameConfig";
inline constexpr std::string_view kLevelTableAsset = "LevelContainer";
inline constexpr std::string_view kDifficultyAsset = "LevelDifficultyConfig";

struct LevelDataSet {
  // Empty where a file could not be read.
  std::shared_ptr<GameConfig> gameConfig;
  std::shared_ptr<LevelContainer> levelTable;
  std::shared_ptr<Runtime::Config::LevelDifficultyConfig> difficulty;
  LayoutTemplateLists layouts;
};

}  // namespace Qorv::Tazzle
