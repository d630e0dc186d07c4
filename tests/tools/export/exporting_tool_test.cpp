/*
 * Exports a level's difficulty settings to a JSON file and checks the exact text, the refusals and
 * the command's exit codes. The fixture registers a config in the asset database and points the
 * project data folder at a temporary one; a bake takes the level number from the name of its game
 * object, looks up the item and writes the file. The command takes its items from a difficulty
 * file in that folder instead.
 */
#include "tools/export/exporting_tool.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

#include "platform/assets/asset_database.h"
#include "platform/log/log.h"
#include "platform/storage/file_io.h"
#include "platform/storage/temporary_data_folder.h"
#include "platform/world/world.h"
#include "tools/cli/export_commands.h"
#include "tools/project/project_data_folder.h"

namespace Qorv::Tazzle {
namespace {

using Runtime::Config::LevelDifficultyConfig;
using Runtime::Config::LevelDifficultyConfigItem;

LevelDifficultyConfigItem Item(int32_t level, int32_t firstThreshold) {
  LevelDifficultyConfigItem item;
  item.levelIndex = level;
  // The entry starts from its defaults and maxColor is not set here, which is why the exported
  // text shows 5 for it.
  item.pccData.push_back({});
  item.pccData.back().lppValue = firstThreshold;
  item.pccData.back().ccsValue = "-86978741,-86978748";
  item.pgcData.push_back({-86978748, -86978744});
  return item;
}

class ExportingToolTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ProjectDataFolder::SetRoot(folder.Path());
    config = std::make_shared<LevelDifficultyConfig>();
    // Level 3 appears twice with different thresholds, so the export shows which item was taken:
    // 111 means the first, 222 would mean the second.
    config->items = {Item(1, 10), Item(3, 111), Item(3, 222)};
    // The database and the fixture share one config object, so a change made through config shows
    // up in the next bake.
    plat::AssetDatabase::Load("LevelDifficultyConfig", config);
  }
  // The data folder root outlives the fixture, so it must go back to the default before the
  // temporary folder disappears.
  void TearDown() override { ProjectDataFolder::SetRoot(ProjectDataFolder::DefaultRoot()); }

  bool Bake(const std::string& name) {
    return world.CreateGameObject(name)->AddComponent<ExportingTool>()->BakeLevel();
  }

  plat::TemporaryDataFolder folder;
  plat::World world;
  std::shared_ptr<LevelDifficultyConfig> config;
};

TEST_F(ExportingToolTest, WritesTheFirstItemOfTheLevelAsOneCompactLine) {
  ASSERT_TRUE(Bake("Level 3"));
  const auto text = plat::ReadWholeFile(folder.Path() / "KVBJson" / "LevelDiff3.json");
  ASSERT_TRUE(text);
  EXPECT_EQ(*text,
            R"({"levelIndex":3,"pccData":[{"lppValue":111,"ccsValue":"-86978741,-86978748","maxColor":5}],)"
            R"("pgcData":[{"lppValue":-86978748,"gcValue":-86978744}]})");
}

TEST_F(ExportingToolTest, ReplacesAnEarlierExport) {
  ASSERT_TRUE(Bake("Level 1"));
  config->items[0].pccData[0].lppValue = 99;
  ASSERT_TRUE(Bake("Level 1"));
  EXPECT_NE(plat::ReadWholeFile(DifficultyExportPath(1))->find("\"lppValue\":99"), std::string::npos);
}

TEST_F(ExportingToolTest, RefusesNamesAndLevelsWithOneMessageAndWritesNothing) {
  // "Level 99" is a readable number without an item; the other names give no number, be it for a
  // missing word, trailing letters or a doubled space.
  for (const std::string name : {"Level 99", "Level", "Level x", "Level 3x", "Level  3", "Level3"}) {
    plat::LogCapture log;
    EXPECT_FALSE(Bake(name)) << name;
    EXPECT_EQ(log.Lines().size(), 1u) << name;
  }
  EXPECT_FALSE(std::filesystem::exists(folder.Path() / "KVBJson"));
}

TEST_F(ExportingToolTest, TheCommandExportsTheAuthoredFileAndFailsForAMissingLevel) {
  plat::LogCapture log;
  // The config from SetUp does contain level 3, yet the command fails, because it reads
  // level_difficulty.json and that file is not there yet.
  EXPECT_EQ(RunExportDifficulty(3), 1) << "no difficulty file: nothing to export";
  ASSERT_TRUE(plat::WriteFileAtomically(folder.Path() / "level_difficulty.json",
                                        R"({"items": [{"levelIndex": 4, "pccData": [], "pgcData": []}]})"));
  EXPECT_EQ(RunExportDifficulty(99), 1);
  EXPECT_FALSE(std::filesystem::exists(folder.Path() / "KVBJson"));
  EXPECT_EQ(RunExportDifficulty(4), 0);
  EXPECT_EQ(plat::ReadWholeFile(DifficultyExportPath(4)), R"({"levelIndex":4,"pccData":[],"pgcData":[]})");
}

TEST(LevelNumberFromName, SecondWordOnly) {
  EXPECT_EQ(LevelNumberFromName("Level 12"), 12);
  EXPECT_EQ(LevelNumberFromName("Level 12 copy"), 12);
  EXPECT_EQ(LevelNumberFromName("Level -4"), -4);
  // 99999999999 is larger than a 32-bit integer can hold, so it counts as no number instead of
  // being cut down to one.
  EXPECT_EQ(LevelNumberFromName("Level 99999999999"), std::nullopt);
}

}  // namespace
}  // namespace Qorv::Tazzle
