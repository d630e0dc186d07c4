/*
 * Checks what the game configuration answers when data is absent or out of range: the default
 * revive price, palette lookups clamped at both ends, and colours and booster rows read through
 * the asset loaded as "GameConfig". Tests that use the asset database clear it first, because it
 * is shared state and "nothing loaded" is one of their cases, and clear it again at the end for
 * the tests that follow.
 */
#include "board/level_data/game_config.h"

#include <gtest/gtest.h>

#include "board/level_data/level_data_json.h"
#include "platform/assets/asset_database.h"

namespace Qorv::Tazzle {
namespace {

TEST(GameConfig, RevivePriceDefaultsTo100) {
  EXPECT_EQ(GameConfig{}.reviveCash, 100);

  std::vector<DataError> errors;
  JsonFieldReader reader("game_config.json", errors);
  // The text leaves out reviveCash, so an empty error list shows that the field is optional and
  // falls back to the member's default.
  const auto config = ReadGameConfig(nlohmann::json::parse(R"({"colors": [], "boosterConfig": [], "themes": []})"), reader);
  EXPECT_TRUE(errors.empty());
  EXPECT_EQ(config->reviveCash, 100);
}

// With three colours the valid indices are 0 to 2, so 3 and 99 give the last colour and -1 the
// first. An empty palette has nothing to clamp to and gives white.
TEST(GameConfig, PaletteLookupClampsIntoThePalette) {
  GameConfig config;
  EXPECT_EQ(config.PaletteColor(0), plat::Color::White());
  config.colors = {plat::Color{1, 0, 0}, plat::Color{0, 1, 0}, plat::Color{0, 0, 1}};
  EXPECT_EQ(config.PaletteColor(1), (plat::Color{0, 1, 0}));
  EXPECT_EQ(config.PaletteColor(3), (plat::Color{0, 0, 1}));
  EXPECT_EQ(config.PaletteColor(99), (plat::Color{0, 0, 1}));
  EXPECT_EQ(config.PaletteColor(-1), (plat::Color{1, 0, 0}));
}

TEST(GameConfig, ColourElementReadsTheLoadedPalette) {
  plat::AssetDatabase::Clear();
  // The element holds just an index and looks the colour up when asked, so before a configuration
  // is loaded it falls back to white.
  EXPECT_EQ((ColorElement{.typeColor = 1}.color()), plat::Color::White());
  auto config = std::make_shared<GameConfig>();
  config->colors = {plat::Color{1, 0, 0}, plat::Color{0, 1, 0}};
  plat::AssetDatabase::Load("GameConfig", config);
  EXPECT_EQ((ColorElement{.typeColor = 1}.color()), (plat::Color{0, 1, 0}));
  // Index 5 in a palette of two clamps to 1, as in a direct lookup.
  EXPECT_EQ((ColorElement{.typeColor = 5}.color()), (plat::Color{0, 1, 0}));
  plat::AssetDatabase::Clear();
}

// A null answer covers both a missing configuration and a missing row, so callers have to check
// the pointer before reading it.
TEST(GameConfig, TheLoadedBoosterRowByType) {
  plat::AssetDatabase::Clear();
  EXPECT_EQ(GameConfig::LoadedBooster(BoosterType::SORT_LINE), nullptr) << "no configuration loaded";
  auto config = std::make_shared<GameConfig>();
  BoosterConfig& sort = config->boosterConfig.emplace_back();
  sort.type = BoosterType::SORT_LINE;
  sort.levelUnlock = 3;
  plat::AssetDatabase::Load("GameConfig", config);
  const BoosterConfig* row = GameConfig::LoadedBooster(BoosterType::SORT_LINE);
  ASSERT_NE(row, nullptr);
  EXPECT_EQ(row->levelUnlock, 3);
  EXPECT_EQ(GameConfig::LoadedBooster(BoosterType::CLEAR), nullptr) << "no row of that type";
  plat::AssetDatabase::Clear();
}

TEST(BoosterType, NamesAreTheMemberNames) {
  const std::pair<BoosterType, std::string_view> names[] = {{BoosterType::SORT_LINE, "SORT_LINE"},
                                                            {BoosterType::REFRES_BOX, "REFRES_BOX"},
                                                            {BoosterType::CLEAR, "CLEAR"},
                                                            {BoosterType::MEGA_CLEAR, "MEGA_CLEAR"}};
  for (const auto& [type, name] : names) {
    EXPECT_EQ(BoosterTypeName(type), name);
    EXPECT_EQ(ParseBoosterType(name), type);
  }
  EXPECT_EQ(static_cast<int32_t>(BoosterType::MEGA_CLEAR), 3);
  // Parsing matches the member names exactly, so the usual spelling of REFRES_BOX is refused. A
  // number outside the enum gives an empty name.
  EXPECT_EQ(ParseBoosterType("REFRESH_BOX"), std::nullopt);
  EXPECT_EQ(BoosterTypeName(static_cast<BoosterType>(9)), "");
}

}  // namespace
}  // namespace Qorv::Tazzle
