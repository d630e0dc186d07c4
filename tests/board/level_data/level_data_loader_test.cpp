/*
 * Runs the level data loader against the shipped folder and against scratch folders with one thing
 * spoiled. Good data must end up registered, so that each config's Instance() is the very object
 * in the returned set. Refused data must leave its errors in the log and the built-in level
 * registered in its place. Registration is global, so the fixture empties the asset database
 * around each test.
 */
#include "board/level_data/level_data_loader.h"

#include <gtest/gtest.h>

#include "board/level_data/game_config.h"
#include "platform/assets/asset_database.h"
#include "platform/log/log.h"
#include "scratch_data_folder.h"

namespace Qorv::Tazzle {
namespace {

using testing::ScratchDataFolder;
using testing::ShippedDataFolder;

std::string Describe(const std::vector<DataError>& errors) {
  std::string text;
  for (const auto& error : errors) text += "\n  " + error.ToString();
  return text.empty() ? "\n  (no error)" : text;
}

// Loaded assets stay reachable through Instance() after a test ends, so without clearing, one
// test's level table could satisfy the next test's checks.
class LevelDataLoad : public ::testing::Test {
 protected:
  void SetUp() override { plat::AssetDatabase::Clear(); }
  void TearDown() override { plat::AssetDatabase::Clear(); }
};

TEST_F(LevelDataLoad, ShippedDataPassesTheValidator) {
  const auto errors = CheckLevelData(ShippedDataFolder());
  EXPECT_TRUE(errors.empty()) << Describe(errors);
}

TEST_F(LevelDataLoad, RegistersTheShippedAssets) {
  plat::LogCapture log;
  const LevelDataSet data = LoadLevelData(ShippedDataFolder());
  EXPECT_EQ(GameConfig::Instance(), data.gameConfig);
  EXPECT_EQ(LevelContainer::Instance(), data.levelTable);
  EXPECT_EQ(Runtime::Config::LevelDifficultyConfig::Instance(), data.difficulty);
  EXPECT_GE(LevelContainer::Instance()->levels.size(), 12u);
  EXPECT_EQ(data.layouts.oldVisualLevel.size(), data.levelTable->levels.size());
  EXPECT_FALSE(data.layouts.newVisualLevel.empty());
  EXPECT_TRUE(log.Contains("Level data: 12 levels from"));
}

TEST_F(LevelDataLoad, RefusesBadDataWithALogAndPlaysTheBuiltInLevels) {
  ScratchDataFolder folder;
  // Type 3 is one past the highest box type. Only one box may change, since the log must count 1
  // error.
  folder.Replace("levels.json", "\"typeBox\": 0", "\"typeBox\": 3");
  plat::LogCapture log;
  const LevelDataSet data = LoadLevelData(folder.Path());
  EXPECT_TRUE(log.Contains("levels.json: level 1: levels[0].boxLayers[0].boxes[0].typeBox: box type 3 is outside 0-2"));
  EXPECT_EQ(log.Count("refused (1 errors); playing the built-in levels"), 1u);
  ASSERT_NE(LevelContainer::Instance(), nullptr);
  // One level with three boxes marks the built-in set, as the shipped table has at least 12
  // levels.
  EXPECT_EQ(LevelContainer::Instance()->levels.size(), 1u);
  EXPECT_EQ(LevelContainer::Instance()->levels[0].boxLayers[0].boxes.size(), 3u);
  EXPECT_NE(GameConfig::Instance(), nullptr);
  EXPECT_NE(Runtime::Config::LevelDifficultyConfig::Instance(), nullptr);
  EXPECT_TRUE(data.layouts.oldVisualLevel.empty());
}

TEST_F(LevelDataLoad, ANumberNoDoubleHoldsPlaysTheBuiltInLevels) {
  ScratchDataFolder folder;
  // 1e400 is valid JSON syntax but beyond a double's maximum of about 1.8e308, so it fails as a
  // parse error, not as a box type outside 0-2.
  folder.Replace("levels.json", "\"typeBox\": 0", "\"typeBox\": 1e400");
  plat::LogCapture log;
  LoadLevelData(folder.Path());
  EXPECT_TRUE(log.Contains("levels.json: level 1: levels[0].boxLayers[0].boxes[0].typeBox: does not parse: number "
                           "1e400 is outside the double range"));
  EXPECT_EQ(log.Count("refused (1 errors); playing the built-in levels"), 1u);
  ASSERT_NE(LevelContainer::Instance(), nullptr);
  EXPECT_EQ(LevelContainer::Instance()->levels.size(), 1u);
}

TEST_F(LevelDataLoad, AMissingFolderPlaysTheBuiltInLevels) {
  plat::LogCapture log;
  LoadLevelData(ShippedDataFolder() / "no_such_folder");
  EXPECT_TRUE(log.Contains("game_config.json: missing or unreadable"));
  EXPECT_TRUE(log.Contains("playing the built-in levels"));
  ASSERT_NE(LevelContainer::Instance(), nullptr);
  EXPECT_EQ(LevelContainer::Instance()->levels.size(), 1u);
}

TEST_F(LevelDataLoad, CapsTheLoggedErrors) {
  ScratchDataFolder folder;
  std::string levels = folder.Read("levels.json");
  // The replaced text still contains the searched key, so the search resumes at at + 1; starting
  // again at at would find the same place forever.
  for (size_t at = levels.find("\"colorBox\": "); at != std::string::npos; at = levels.find("\"colorBox\": ", at + 1)) {
    levels.replace(at, 12, "\"colorBox\": 9");  // 9 followed by the old digit: two-digit ids past the palette
  }
  folder.Write("levels.json", levels);
  plat::LogCapture log;
  LoadLevelData(folder.Path());
  // Only 50 errors are logged one by one and a closing line stands for the rest, so the data needs
  // more than 50 boxes.
  EXPECT_EQ(log.Count("has no look"), 50u);
  EXPECT_TRUE(log.Contains("more level data errors"));
}

TEST_F(LevelDataLoad, ChecksTheLayoutChoiceSample) {
  ScratchDataFolder folder;
  // The first entry is valid; the second yields two errors, a string where an integer belongs and
  // a missing key, in that order.
  folder.Write("samples/levelconfig.json", R"([{"level": 3, "newLayout": 1}, {"level": "7"}])");
  const auto errors = CheckLevelData(folder.Path());
  ASSERT_EQ(errors.size(), 2u) << Describe(errors);
  EXPECT_EQ(errors[0].ToString(), "samples/levelconfig.json: [1].level: must be an integer, not string");
  EXPECT_EQ(errors[1].ToString(), "samples/levelconfig.json: [1].newLayout: missing");

  // The sample is optional: its absence is no error.
  folder.Remove("samples/levelconfig.json");
  EXPECT_TRUE(CheckLevelData(folder.Path()).empty());
}

}  // namespace
}  // namespace Qorv::Tazzle
