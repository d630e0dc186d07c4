// The executable keeps the player's level: `--level` is played and saved,
// and the next run without it plays the saved level and saves nothing new.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include <nlohmann/json.hpp>

#include "platform/storage/temporary_data_folder.h"

namespace {

struct GameRun {
  nlohmann::json document;
  std::string log;
};

GameRun RunGame(const std::filesystem::path& dataDir, const std::string& arguments) {
  const std::filesystem::path logFile = dataDir / "run.log";
  const std::string command = std::string(TAZZLE_EXECUTABLE) + " --headless --data-dir '" + dataDir.string() +
                              "' --scene Mugvale --frames 10 " + arguments + " 2>'" + logFile.string() + "'";
  std::string out;
  if (FILE* pipe = ::popen(command.c_str(), "r")) {
    char buffer[4096];
    for (size_t n; (n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0;) out.append(buffer, n);
    EXPECT_EQ(::pclose(pipe), 0) << command;
  }
  std::ifstream log(logFile);
  std::stringstream text;
  text << log.rdbuf();
  return {nlohmann::json::parse(out, nullptr, false), text.str()};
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
