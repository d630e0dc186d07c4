// The game loop as a player runs it, headless and scripted on fresh data
// folders: free coins on the home screen and the missions' week across runs.
#include <gtest/gtest.h>

#include <string>

#include "app/support/game_run.h"
#include "platform/storage/temporary_data_folder.h"

namespace {

using tazzle::testing::GameRun;
using tazzle::testing::RunGame;

const std::string kClock = " --clock 2027-03-01T09:00:00";

std::string Param(const nlohmann::json& event, const std::string& key) {
  for (const auto& pair : event["params"])
    if (pair[0] == key) return pair[1].is_string() ? pair[1].get<std::string>() : pair[1].dump();
  return {};
}

TEST(Loop, FreeCoinsPayAfterTheAdAndComeBackFifteenMinutesLater) {
  const std::string script = " --scene Home --input '" TAZZLE_SOURCE_DIR "/data/inputs/free-coins.txt' --dump-shell --dump-save";
  struct Case {
    int frames;
    std::string label;
    bool available;
  };
  for (const Case& c : {Case{400, "FREE", true}, Case{840, "00:10", false}, Case{1500, "FREE", true}}) {
    SCOPED_TRACE(c.frames);
    plat::TemporaryDataFolder folder;
    const GameRun run = RunGame(folder.Path(), kClock + script + " --frames " + std::to_string(c.frames));
    ASSERT_FALSE(run.document.is_discarded()) << run.log;
    EXPECT_EQ(run.document["shell"]["freeCoins"]["label"], c.label);
    EXPECT_EQ(run.document["shell"]["freeCoins"]["interactable"], c.available);
    if (c.frames < 800) continue;
    EXPECT_EQ(run.document["save"]["Main"]["money"], 50);
    EXPECT_FALSE(run.document["save"]["CoinFreeTime"].is_null());
    const auto currency = tazzle::testing::AnalyticsEvents(folder.Path(), "soft_currency");
    ASSERT_EQ(currency.size(), 1u);
    EXPECT_EQ(Param(currency[0], "placement"), "CashFree");
    EXPECT_EQ(Param(currency[0], "value"), "50");
  }
}

TEST(Loop, AWeekLaterTheMissionsStartAgain) {
  plat::TemporaryDataFolder folder;
  const std::string win = " --input '" TAZZLE_SOURCE_DIR "/data/inputs/level1-win.txt' --frames 400 --dump-save";
  const GameRun first = RunGame(folder.Path(), kClock + win);
  ASSERT_FALSE(first.document.is_discarded()) << first.log;
  const nlohmann::json& week = first.document["save"]["WeekMainMission"];
  ASSERT_TRUE(week.is_object()) << first.log;
  float wins = -1;
  for (const auto& entry : week["data"])
    if (entry["id"] == "WinLevels") wins = entry["progress"].get<float>();
  EXPECT_FLOAT_EQ(wins, 0.2f) << "one level of five";

  const GameRun sameWeek = RunGame(folder.Path(), " --clock 2027-03-07T09:00:00 --frames 5 --dump-save");
  EXPECT_EQ(sameWeek.document["save"]["WeekMainMission"], week) << "six days on: the same week";

  const GameRun later = RunGame(folder.Path(), " --clock 2027-03-08T09:01:00 --frames 5 --dump-save");
  const nlohmann::json& renewed = later.document["save"]["WeekMainMission"];
  EXPECT_NE(renewed["timeStart"], week["timeStart"]);
  for (const auto& entry : renewed["data"]) EXPECT_EQ(entry["progress"], 0) << entry["id"];
}

}  // namespace
