// The tray level records, the two configuration assets' load steps and the
// import conversions.
#include <gtest/gtest.h>

#include <memory>

#include "platform/assets/asset_database.h"
#include "sibling_game/level_data/game_config.h"
#include "sibling_game/level_data/level_container.h"

namespace Qorv::Loftra {
namespace {

// Checks the tray level table and the configuration as objects built in memory, without reading a
// data file. The plain cases call the conversions and lookups directly. The two loading cases
// publish an asset under a test name, then read back what the load step rewrote inside that same
// object and that it became the shared instance. They unload the name at the end, because the
// asset database is reached through static calls and is not tied to one test.
TEST(TrayStage, ANewStageHoldsTheDealingDefaults) {
  const Stage stage;
  EXPECT_EQ(stage.elementTypePerTray, (plat::Vec2Int{2, 2}));
  EXPECT_EQ(stage.amountRandom, (plat::Vec2Int{2, 3}));
  for (const auto* weights : {&stage.randomBoardWeight1, &stage.randomBoardWeight2, &stage.randomBoardWeight3})
    EXPECT_EQ(*weights, (std::vector<int32_t>{100, 0}));
}

TEST(TrayLevelContainer, ConvertIndexTile) {
  for (const auto& [from, to] : std::vector<std::pair<int32_t, int32_t>>{{0, 0}, {1, 1}, {5, 9}, {11, 7}, {12, 0}, {-3, 0}})
    EXPECT_EQ(LevelContainer::ConvertIndexTile(from), to) << from;
}

TEST(TrayLevelContainer, GetRequireMakesItemAndTileItemGoals) {
  struct Case {
    TileRequire in;
    RequireData out;
  };
  // The item goal comes out with six times its count, 3 becoming 18. Types 6, 7 and 8 turn into
  // tile item goals instead: their count stays as given and itemTile becomes 5, 3 and 0.
  for (const Case& c : {Case{{2, 3}, {false, 2, 0, 18}}, {{6, 4}, {true, 6, 5, 4}}, {{7, 1}, {true, 7, 3, 1}},
                        {{8, 2}, {true, 8, 0, 2}}}) {
    const RequireData goal = LevelContainer::GetRequire(c.in);
    EXPECT_EQ(goal.collectTileItem, c.out.collectTileItem) << c.in.type;
    EXPECT_EQ(goal.type, c.out.type);
    EXPECT_EQ(goal.itemTile, c.out.itemTile);
    EXPECT_EQ(goal.count, c.out.count);
  }
}

TEST(TrayLevelContainer, LoadingSetsTheBackReferencesAndTheInstance) {
  auto table = std::make_shared<LevelContainer>();
  table->levels.resize(3);
  plat::AssetDatabase::Load("TestTrayTable", table);
  EXPECT_EQ(LevelContainer::Instance(), table);
  for (const LevelData& level : table->levels) EXPECT_EQ(level.LevelContainer(), table.get());
  plat::AssetDatabase::Unload("TestTrayTable");
}

TEST(TrayLevelContainer, ALevelPastTheEndWrapsAndOneBelowOnePlaysTheFirst) {
  LevelContainer table;
  table.levels.resize(15);
  // Levels count from 1, so the wrap is (level - 1) % 15 + 1: 16 gives 15 % 15 + 1 = 1 and 32
  // gives 31 % 15 + 1 = 2.
  for (const auto& [level, entry] : std::vector<std::pair<int32_t, int32_t>>{
           {1, 1}, {15, 15}, {16, 1}, {31, 1}, {32, 2}, {0, 1}, {-7, 1}, {INT32_MAX, (INT32_MAX - 1) % 15 + 1}})
    EXPECT_EQ(table.EntryOf(level), entry) << level;
  // With no levels there is nothing to wrap around; 0 can mean "no entry" because real entries
  // start at 1.
  EXPECT_EQ(LevelContainer().EntryOf(1), 0);
  EXPECT_EQ(LevelContainer().LevelFor(1), nullptr);
}

TEST(TrayGameConfig, LoadingRewritesTileItemPositionsAndListsNames) {
  auto config = std::make_shared<GameConfig>();
  // The positions start out wrong, a repeated 7 and a -1, so the 0, 1, 2 found afterwards can only
  // come from the load step.
  config->itemTiles = {{7, "Grass", "", ""}, {7, "Toast", "", ""}, {-1, "Rainbow", "", ""}};
  config->items = {{"Berry", "", ""}, {"Lemon", "", ""}};
  config->tiles = {{"Cell", false, false, ""}};
  plat::AssetDatabase::Load("TestTrayConfig", config);
  EXPECT_EQ(GameConfig::Instance(), config);
  for (int32_t i = 0; i < 3; ++i) EXPECT_EQ(config->itemTiles[static_cast<size_t>(i)].IndexID, i);
  EXPECT_EQ(config->ItemStrings(), (std::vector<std::string>{"Berry", "Lemon"}));
  EXPECT_EQ(config->ItemTileString(), (std::vector<std::string>{"Grass", "Toast", "Rainbow"}));
  EXPECT_EQ(config->TileStrings(), (std::vector<std::string>{"Cell"}));
  // The address is compared, not the text: the lookup must return the element inside the vector
  // and not a copy.
  EXPECT_EQ(config->FindItemTile("Toast"), &config->itemTiles[1]);
  EXPECT_EQ(config->FindItemTile("Bread"), nullptr);
  plat::AssetDatabase::Unload("TestTrayConfig");
}

TEST(TrayGameConfig, BoosterNamesRoundTrip) {
  for (BoosterItem item : kBoosterItems) EXPECT_EQ(BoosterItemFromName(BoosterItemName(item)), item);
  EXPECT_EQ(BoosterItemName(BoosterItem::HAMER), "HAMER");
  EXPECT_FALSE(BoosterItemFromName("HAMMER"));
}

}  // namespace
}  // namespace Qorv::Loftra
