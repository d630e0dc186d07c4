// The executable keeps the player's level: `--level` is played and saved,
// and the next run without it plays the saved level and saves nothing new.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include <nlohmann/json.hpp>

#include "app/support/game_run.h"
#include "platform/storage/temporary_data_folder.h"

namespace {

using tazzle::testing::GameRun;

GameRun RunGame(const std::filesystem::path& dataDir, const std::string& arguments) {
  return tazzle::testing::RunGame(dataDir, "--scene Mugvale --frames 10 " + arguments);
}

TEST(SavedLevel, ALevelGivenOnTheCommandLineIsSavedAndPlayedByTheNextRun) {
  plat::TemporaryDataFolder folder;
  const GameRun first = RunGame(folder.Path(), "--level 4 --dump-save");
  ASSERT_FALSE(first.document.is_discarded()) << first.log;
  EXPECT_EQ(first.document["save"]["Main"]["currentLevel"], 4);
  EXPECT_FALSE(first.document.contains("level")) << "the save report alone";

  const GameRun second = RunGame(folder.Path(), "--dump-save --dump-board");
  ASSERT_FALSE(second.document.is_discarded()) << second.log;
  EXPECT_EQ(second.document["level"], 4);
  // The level visit's first-use arrows are spent as its scene goes, after the first report.
  nlohmann::json firstSave = first.document["save"];
  nlohmann::json secondSave = second.document["save"];
  for (const char* booster : {"SORT_LINE", "REFRES_BOX", "CLEAR", "MEGA_CLEAR"}) {
    firstSave["preferences"].erase(booster);
    secondSave["preferences"].erase(booster);
  }
  EXPECT_EQ(secondSave, firstSave) << "nothing new is saved";
  EXPECT_EQ(second.log.find("SaveData"), std::string::npos) << second.log;
  const nlohmann::json& preferences = second.document["save"]["preferences"];
  for (const char* key : {"Rate", "AdjustE", "Automation"}) EXPECT_TRUE(preferences.contains(key)) << key;
}

}  // namespace
