// The level HUD's way out of a level, headless as a player plays it: the
// level-1 script after a launch ends on the win panel, whose next button
// pays and saves the level and loads the next one (the double-reward ad pays
// twice the coins); the level-5 script ends on the lose panel, whose retry
// button, once the revive is declined, loads the level again.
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

nlohmann::json RunGame(const std::filesystem::path& dataDir, const std::string& script, const std::string& arguments) {
  const std::filesystem::path input = dataDir / "input.txt";
  std::ofstream(input) << script;
  return tazzle::testing::RunGame(dataDir, "--input '" + input.string() + "' --dump-shell --dump-board --dump-save " +
                                               arguments)
      .document;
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

TEST(HudFlow, AWinEndsOnTheWinPanelWhoseNextButtonPaysAndPlaysTheNextLevel) {
  plat::TemporaryDataFolder folder;
  const nlohmann::json won = RunGame(folder.Path(), Shipped("level1-win.txt"), std::string(kLaunchWin) + " --frames 560");
  ASSERT_FALSE(won.is_discarded());
  EXPECT_EQ(Count(won, "CompleteEvent"), 1);
  const nlohmann::json& panels = won["shell"]["panels"];
  EXPECT_EQ(panels["WinPanel"]["active"], true);
  EXPECT_EQ(panels["LevelComplete"]["active"], false) << "the banner closed";
  EXPECT_EQ(won["shell"]["hud"]["topLayer"], false) << "no boosters once the level has ended";

  plat::TemporaryDataFolder again;
  const nlohmann::json next = RunGame(again.Path(), Shipped("loop-win.txt"),
                                      std::string(kLaunchWin) + " --clock 2027-03-01T09:00:00 --frames 900");
  ASSERT_FALSE(next.is_discarded());
  EXPECT_EQ(next["shell"]["hud"]["levelText"], "LEVEL 2") << "WinNext loads the next level";
  EXPECT_EQ(next["save"]["Main"]["currentLevel"], 2);
  EXPECT_EQ(next["save"]["Main"]["money"], 5);
  EXPECT_EQ(next["save"]["Main"]["countStar"], 1);
  EXPECT_EQ(next["save"]["preferences"]["PaidMatch"], 1);
  const nlohmann::json& week = next["save"]["WeekMainMission"];
  ASSERT_TRUE(week.is_object());
  for (const auto& entry : week["data"]) {
    if (entry["id"] == "WinLevels") {
      EXPECT_FLOAT_EQ(entry["progress"].get<float>(), 0.2f) << "the won level";
    }
    if (entry["id"] == "CollectCups") {
      EXPECT_GT(entry["progress"].get<float>(), 0) << "the cups served";
    }
  }

  plat::TemporaryDataFolder doubled;
  const nlohmann::json x2 = RunGame(doubled.Path(), Shipped("loop-win-x2.txt"),
                                    std::string(kLaunchWin) + " --clock 2027-03-01T09:00:00 --frames 1300");
  ASSERT_FALSE(x2.is_discarded());
  EXPECT_EQ(x2["save"]["Main"]["currentLevel"], 2);
  EXPECT_EQ(x2["save"]["Main"]["money"], 10) << "the double reward";
  EXPECT_EQ(x2["save"]["Main"]["countStar"], 1);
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
      RunGame(again.Path(), Shipped("level5-lose.txt") + "6.0 tap ReviveClose\n6.5 tap LoseRetry\n", level5 + " --frames 660");
  ASSERT_FALSE(retried.is_discarded());
  EXPECT_EQ(retried["shell"]["lastScene"], "Mugvale") << "the level scene was loaded again";
  EXPECT_EQ(retried["shell"]["scenes"], nlohmann::json::array({"Bootstrap", "Mugvale"}));
  EXPECT_EQ(retried["shell"]["panels"]["PanelLose"]["active"], false);
  EXPECT_EQ(retried["shell"]["hud"]["topLayer"], true) << "the new level runs";
  EXPECT_EQ(retried["IsEndGame"], false);
}

}  // namespace
