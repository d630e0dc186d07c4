// A new player's first play of the tray puzzle, headless from an empty data
// folder with ads that fill and close by themselves (their headless default):
// level 1 with the hand, the win and "WinNext", level 2 won in place with the
// rating prompt answered, then home, whose play button starts level 3.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "app/support/game_run.h"
#include "platform/storage/temporary_data_folder.h"

namespace {

using tazzle::testing::AnalyticsEvents;
using tazzle::testing::GameRun;

std::string Param(const nlohmann::json& event, const std::string& key) {
  for (const auto& pair : event["params"])
    if (pair[0] == key) return pair[1].is_string() ? pair[1].get<std::string>() : pair[1].dump();
  return {};
}

struct FirstPlay {
  GameRun run;
  std::vector<nlohmann::json> levels, coins;
};

// The script played whole, or stopped after `frames` when given.
FirstPlay PlayFirstTime(int frames = 0) {
  plat::TemporaryDataFolder folder;
  const std::string stop = frames > 0 ? " --frames " + std::to_string(frames) : "";
  FirstPlay play{tazzle::testing::RunGame(folder.Path(),
                                          "--scene Menu --seed 1 --dump-shell --dump-save --dump-board --input "
                                          TAZZLE_SOURCE_DIR "/data/inputs/tray-first-play.txt" + stop),
                 AnalyticsEvents(folder.Path(), "level_track"), AnalyticsEvents(folder.Path(), "soft_currency")};
  return play;
}

TEST(TrayFirstPlayRun, TheHandFollowsTheFirstThreeDropsOfLevel1) {
  const FirstPlay play = PlayFirstTime(12 * 60);  // the level-1 drops are over
  ASSERT_FALSE(play.run.document.is_discarded()) << play.run.log;
  EXPECT_EQ(play.run.document["level"], 1);
  const nlohmann::json& tutorial = play.run.document["shell"]["tray"]["tutorial"];
  EXPECT_EQ(tutorial["step"], 3);
  EXPECT_EQ(tutorial["hand"], false) << "the third release hides the hand";
  EXPECT_EQ(play.run.document["save"]["preferences"]["FirstTutorial"], 1);
}

TEST(TrayFirstPlayRun, TwoLevelsWonThenLevel3FromTheHomeScreenAreSaved) {
  const FirstPlay play = PlayFirstTime();
  const nlohmann::json& document = play.run.document;
  ASSERT_FALSE(document.is_discarded()) << play.run.log;
  EXPECT_EQ(document["level"], 3) << "started from the home screen's play button";
  EXPECT_EQ(document["resumed"], false);

  const nlohmann::json& save = document["save"];
  EXPECT_EQ(save["Main"]["currentLevel"], 3);
  EXPECT_EQ(save["Main"]["countStar"], 0) << "no stars below level 3";
  EXPECT_EQ(save["Table"]["level"], 3);
  EXPECT_EQ(save["preferences"]["FirstTutorial"], 1);
  EXPECT_NE(play.run.log.find("review dialog is shown"), std::string::npos) << "the rating prompt answered with 5 stars";

  // Every coin is reported: the win panels' 5 a level and the board's coins.
  int won = 0, balance = 0;
  for (const nlohmann::json& event : play.coins) {
    const int value = std::stoi(Param(event, "value"));
    const std::string placement = Param(event, "placement");
    EXPECT_NE(placement, "star") << "no stars below level 3";
    balance += Param(event, "action_name") == "in" ? value : -value;
    if (placement == "Win") won += value;
  }
  EXPECT_EQ(won, 10);
  EXPECT_EQ(save["Main"]["money"], balance);
  EXPECT_GT(balance, won) << "the boards' coins";

  std::vector<std::string> wins, starts;
  for (const nlohmann::json& event : play.levels)
    (Param(event, "result") == "win" ? wins : starts).push_back(Param(event, "level"));
  EXPECT_EQ(wins, (std::vector<std::string>{"1", "2"}));
  EXPECT_FALSE(starts.empty()) << "the stages' starts";
}

TEST(TrayFirstPlayRun, TheSameSeedAndScriptGiveTheSameDocuments) {
  const FirstPlay first = PlayFirstTime();
  const FirstPlay second = PlayFirstTime();
  ASSERT_FALSE(first.run.document.is_discarded()) << first.run.log;
  // The refill stamp is the device clock's.
  nlohmann::json a = first.run.document, b = second.run.document;
  for (nlohmann::json* d : {&a, &b}) (*d)["shell"]["tray"]["hearts"].erase("EnergyTime");
  EXPECT_EQ(a, b);
  EXPECT_EQ(first.levels.size(), second.levels.size());
  EXPECT_EQ(first.coins, second.coins);
}

}  // namespace
