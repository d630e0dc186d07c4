// A new player's first play of the tray puzzle, headless from an empty data
// folder with ads that fill and close by themselves (their headless default):
// level 1 with the hand, the win and "WinNext", level 2 won in place with the
// rating prompt answered, then home, whose play button starts level 3; its
// win pays the first stars, which buy a chair in the decor room back home.
#include <gtest/gtest.h>

#include <filesystem>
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

// The script played whole on `folder`, or stopped after `frames` when given.
FirstPlay PlayFirstTime(const std::filesystem::path& folder, int frames = 0) {
  const std::string stop = frames > 0 ? " --frames " + std::to_string(frames) : "";
  FirstPlay play{tazzle::testing::RunGame(folder,
                                          "--scene Menu --seed 1 --dump-shell --dump-save --dump-board --input "
                                          TAZZLE_SOURCE_DIR "/data/inputs/tray-first-play.txt" + stop),
                 AnalyticsEvents(folder, "level_track"), AnalyticsEvents(folder, "soft_currency")};
  return play;
}

TEST(TrayFirstPlayRun, TheHandFollowsTheFirstThreeDropsOfLevel1) {
  plat::TemporaryDataFolder folder;
  const FirstPlay play = PlayFirstTime(folder.Path(), 12 * 60);  // the level-1 drops are over
  ASSERT_FALSE(play.run.document.is_discarded()) << play.run.log;
  EXPECT_EQ(play.run.document["level"], 1);
  const nlohmann::json& tutorial = play.run.document["shell"]["tray"]["tutorial"];
  EXPECT_EQ(tutorial["step"], 3);
  EXPECT_EQ(tutorial["hand"], false) << "the third release hides the hand";
  EXPECT_EQ(play.run.document["save"]["preferences"]["FirstTutorial"], 1);
}

TEST(TrayFirstPlayRun, ThreeLevelsWonAndAChairBoughtWithTheStarsAreSaved) {
  plat::TemporaryDataFolder folder;
  const FirstPlay play = PlayFirstTime(folder.Path());
  const nlohmann::json& document = play.run.document;
  ASSERT_FALSE(document.is_discarded()) << play.run.log;
  EXPECT_EQ(document["shell"]["scenes"].back(), "Menu") << "the run ends at the home screen";
  EXPECT_EQ(document["shell"]["tray"]["decor"]["slots"]["Chair"], "chair_wooden");

  const nlohmann::json& save = document["save"];
  const nlohmann::json& main = save["Main"];
  EXPECT_EQ(main["currentLevel"], 4);
  EXPECT_EQ(main["countStar"], 0) << "level 3's 3 stars less the chair's 3";
  EXPECT_EQ(main["items"], nlohmann::json::array({"chair_wooden"}));
  EXPECT_EQ(main["decors"]["Chair"], "chair_wooden");
  EXPECT_TRUE(save["Table"]["table"].empty()) << "no board in progress after a win";
  EXPECT_EQ(save["preferences"]["FirstTutorial"], 1);
  EXPECT_EQ(save["preferences"]["Rate"], 1) << "rated with 5 stars";
  EXPECT_NE(play.run.log.find("review dialog is shown"), std::string::npos);

  // Every coin is reported: the win panels' 5 a level (none of the three is
  // hard) and the board's coins; the stars go through the same report.
  int won = 0, balance = 0;
  std::vector<std::string> stars;
  for (const nlohmann::json& event : play.coins) {
    const int value = std::stoi(Param(event, "value"));
    const std::string placement = Param(event, "placement"), action = Param(event, "action_name");
    if (placement == "star") {
      stars.push_back(action + " " + std::to_string(value));
      continue;
    }
    balance += action == "in" ? value : -value;
    if (placement == "Win") won += value;
  }
  EXPECT_EQ(won, 15);
  EXPECT_EQ(main["money"], balance);
  EXPECT_GT(balance, won) << "the boards' coins";
  EXPECT_EQ(stars, (std::vector<std::string>{"in 3", "out 3"})) << "level 3's stars, then the chair";

  std::vector<std::string> wins, starts;
  for (const nlohmann::json& event : play.levels)
    (Param(event, "result") == "win" ? wins : starts).push_back(Param(event, "level"));
  EXPECT_EQ(wins, (std::vector<std::string>{"1", "2", "3"}));
  ASSERT_FALSE(starts.empty()) << "the stages' starts";
  EXPECT_EQ(starts.back(), "3") << "from the home screen";

  const GameRun later = tazzle::testing::RunGame(folder.Path(), "--scene Menu --frames 30 --dump-shell");
  ASSERT_FALSE(later.document.is_discarded()) << later.log;
  EXPECT_EQ(later.document["shell"]["tray"]["decor"]["slots"]["Chair"], "chair_wooden") << "placed after a restart";
}

TEST(TrayFirstPlayRun, TheSameSeedAndScriptGiveTheSameDocuments) {
  plat::TemporaryDataFolder firstFolder, secondFolder;
  const FirstPlay first = PlayFirstTime(firstFolder.Path());
  const FirstPlay second = PlayFirstTime(secondFolder.Path());
  ASSERT_FALSE(first.run.document.is_discarded()) << first.run.log;
  // The refill stamp is the device clock's.
  nlohmann::json a = first.run.document, b = second.run.document;
  for (nlohmann::json* d : {&a, &b}) (*d)["shell"]["tray"]["hearts"].erase("EnergyTime");
  EXPECT_EQ(a, b);
  EXPECT_EQ(first.levels, second.levels);
  EXPECT_EQ(first.coins, second.coins);
}

}  // namespace
