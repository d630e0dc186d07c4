// The level HUD's way out of a level, headless as a player plays it: the
// level-1 script after a launch ends on the win panel, its home button shows
// the home screen and the play button loads the level again; the level-5
// script ends on the lose panel and its retry button loads the level again.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include <nlohmann/json.hpp>

#include "platform/storage/temporary_data_folder.h"

namespace {

nlohmann::json RunGame(const std::filesystem::path& dataDir, const std::string& script, const std::string& arguments) {
  const std::filesystem::path input = dataDir / "input.txt";
  std::ofstream(input) << script;
  const std::string command = std::string(TAZZLE_EXECUTABLE) + " --headless --data-dir '" + dataDir.string() +
                              "' --input '" + input.string() + "' --dump-shell --dump-board --dump-save " +
                              arguments + " 2>/dev/null";
  std::string out;
  if (FILE* pipe = ::popen(command.c_str(), "r")) {
    char buffer[4096];
    for (size_t n; (n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0;) out.append(buffer, n);
    EXPECT_EQ(::pclose(pipe), 0) << command;
  }
  return nlohmann::json::parse(out, nullptr, false);
}

std::string Shipped(const char* script) {
  std::ifstream in(std::filesystem::path(TAZZLE_SOURCE_DIR) / "data/inputs" / script);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

int Count(const nlohmann::json& dump, const char* name) {
  int n = 0;
  for (const auto& e : dump["events"]) n += e["name"] == name;
  return n;
}

// The level-1 script wins 5.5 s into a launch; the win panel follows 3 s later.
constexpr const char* kLaunchWin = "--seed 3";

TEST(HudFlow, AWinEndsOnTheWinPanelWhoseHomeButtonShowsTheHomeScreen) {
  plat::TemporaryDataFolder folder;
  const nlohmann::json won = RunGame(folder.Path(), Shipped("level1-win.txt"), std::string(kLaunchWin) + " --frames 560");
  ASSERT_FALSE(won.is_discarded());
  EXPECT_EQ(Count(won, "CompleteEvent"), 1);
  const nlohmann::json& panels = won["shell"]["panels"];
  EXPECT_EQ(panels["WinPanel"]["active"], true);
  EXPECT_EQ(panels["LevelComplete"]["active"], false) << "the banner closed";
  EXPECT_EQ(won["shell"]["hud"]["topLayer"], false) << "no boosters once the level has ended";

  plat::TemporaryDataFolder again;
  const nlohmann::json home = RunGame(again.Path(), Shipped("level1-win.txt") + "9.0 tap WinHome\n",
                                      std::string(kLaunchWin) + " --frames 700");
  ASSERT_FALSE(home.is_discarded());
  EXPECT_EQ(home["shell"]["homeActive"], true);
  EXPECT_EQ(home["shell"]["lastScene"], "Home");
  EXPECT_EQ(home["shell"]["scenes"], nlohmann::json::array({"Bootstrap", "Home"})) << "the level scene is gone";
  EXPECT_TRUE(home["shell"]["hud"].is_null());
  EXPECT_EQ(home["save"]["preferences"]["Session"], 2) << "the launch and the return";
}

TEST(HudFlow, ThePlayButtonAfterAWinHomeLoadsTheLevelAgain) {
  plat::TemporaryDataFolder folder;
  const nlohmann::json played = RunGame(folder.Path(), Shipped("level1-win.txt") + "9.0 tap WinHome\n11.0 tap ButtonPlay\n",
                                        std::string(kLaunchWin) + " --frames 840");
  ASSERT_FALSE(played.is_discarded());
  EXPECT_EQ(played["shell"]["scenes"], nlohmann::json::array({"Bootstrap", "Home", "Mugvale"}));
  EXPECT_EQ(played["shell"]["homeActive"], false);
  EXPECT_EQ(played["shell"]["hud"]["levelText"], "LEVEL 1") << "no level advance yet";
  EXPECT_EQ(played["shell"]["panels"]["WinPanel"]["active"], false) << "a fresh HUD";
}

TEST(HudFlow, ALossEndsOnTheLosePanelWhoseRetryButtonLoadsTheLevelAgain) {
  plat::TemporaryDataFolder folder;
  const std::string level5 = "--scene Mugvale --level 5 --seed 1";
  const nlohmann::json lost = RunGame(folder.Path(), Shipped("level5-lose.txt"), level5 + " --frames 360");
  ASSERT_FALSE(lost.is_discarded());
  EXPECT_EQ(Count(lost, "FailEvent"), 1);
  EXPECT_EQ(lost["shell"]["panels"]["PanelLose"]["active"], true);

  plat::TemporaryDataFolder again;
  const nlohmann::json retried =
      RunGame(again.Path(), Shipped("level5-lose.txt") + "6.0 tap LoseRetry\n", level5 + " --frames 660");
  ASSERT_FALSE(retried.is_discarded());
  EXPECT_EQ(retried["shell"]["lastScene"], "Mugvale") << "the level scene was loaded again";
  EXPECT_EQ(retried["shell"]["scenes"], nlohmann::json::array({"Bootstrap", "Mugvale"}));
  EXPECT_EQ(retried["shell"]["panels"]["PanelLose"]["active"], false);
  EXPECT_EQ(retried["shell"]["hud"]["topLayer"], true) << "the new level runs";
  EXPECT_EQ(retried["IsEndGame"], false);
}

}  // namespace
