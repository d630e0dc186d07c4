/*
 * Builds a small level data set in code, without reading a file: a game configuration, one level,
 * its difficulty record and no layouts. The parts have to agree with each other: the level's boxes
 * use colours 0 to 2, the difficulty record lists the same three colours, and the palette has an
 * entry for each.
 */
#include "board/level_data/builtin_level_data.h"

#include <string>

#include "board/level_data/integer_encryptor.h"

namespace Qorv::Tazzle {
namespace {

using Runtime::Encryption::IntegerEncryptor;

constexpr const char* kPalette[] = {"#E5484D", "#3E8EF7", "#46A758", "#F5C518",
                                    "#8E4EC6", "#F76B15", "#E93D82", "#12A594"};

std::shared_ptr<GameConfig> BuiltinGameConfig() {
  auto config = std::make_shared<GameConfig>();
  config->currentLeve = "CurrentLevel";
  for (const char* hex : kPalette) config->colors.push_back(plat::Color::FromHex(hex).value_or(plat::Color::White()));
  // Runs in step with kBoosterTypes, so SORT_LINE opens at level 3 and MEGA_CLEAR at 9; a new type
  // needs a number here too.
  const int32_t unlockLevels[] = {3, 5, 7, 9};
  for (size_t i = 0; i < std::size(kBoosterTypes); ++i) {
    const std::string name(BoosterTypeName(kBoosterTypes[i]));
    config->boosterConfig.push_back({.type = kBoosterTypes[i],
                                     .nameBooster = {"Game", "Booster " + name},
                                     .banner = "booster_" + name,
                                     .levelUnlock = unlockLevels[i],
                                     .price = 0,
                                     .price1 = 0,
                                     .des = {"Game", "Booster " + name + " description"}});
  }
  // The position of a box name is its box type: Box4 at index 0 serves type 0, which has 4 cup
  // places.
  config->themes.push_back({.map = "MapCafe", .boxes = {"Box4", "Box6", "Box10"}, .cup = "Cup"});
  return config;
}

std::shared_ptr<LevelContainer> BuiltinLevelTable() {
  auto table = std::make_shared<LevelContainer>();
  LevelInfo& tutorial = table->levels.emplace_back();
  BoxLayer& layer = tutorial.boxLayers.emplace_back();
  for (int32_t colour = 0; colour < 3; ++colour) {
    BoxInfo& box = layer.boxes.emplace_back();
    box.colorBox = colour;
    // The centres lie at x -2.5, 0 and 2.5; type 0 boxes are 2 wide, which leaves gaps of 0.5 and
    // no overlap.
    box.pos = {-2.5f + 2.5f * static_cast<float>(colour), 0, 0};
  }
  return table;
}

std::shared_ptr<Runtime::Config::LevelDifficultyConfig> BuiltinDifficulty() {
  // Stored as levelIndex and passed to each Encode call, so the record carries the number its
  // values were encoded with.
  constexpr int32_t m = 1;
  auto difficulty = std::make_shared<Runtime::Config::LevelDifficultyConfig>();
  auto& item = difficulty->items.emplace_back();
  item.levelIndex = m;
  std::string codes;
  for (int32_t colour = 0; colour < 3; ++colour) {
    codes += (colour ? "," : "") + std::to_string(IntegerEncryptor::Encode(colour, m));
  }
  item.pccData.push_back({.lppValue = IntegerEncryptor::Encode(0, m), .ccsValue = codes, .maxColor = 3});
  item.pgcData.push_back({.lppValue = IntegerEncryptor::Encode(0, m), .gcValue = IntegerEncryptor::Encode(3, m)});
  return difficulty;
}

}  // namespace

LevelDataSet BuiltinLevelData() {
  return {.gameConfig = BuiltinGameConfig(),
          .levelTable = BuiltinLevelTable(),
          .difficulty = BuiltinDifficulty(),
          .layouts = {}};
}

}  // namespace Qorv::Tazzle
