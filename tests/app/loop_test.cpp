// The game loop as a player runs it, headless and scripted on fresh or
// seeded data folders: a won level played on at the next launch, the lose
// panel's revives, a booster bought for coins, free coins on the home screen
// and the missions' week across runs.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "app/support/game_run.h"
#include "platform/storage/key_value_database.h"
#include "platform/storage/temporary_data_folder.h"

namespace {

using tazzle::testing::AnalyticsEvents;
using tazzle::testing::GameRun;
using tazzle::testing::RunGame;

// The date is a Monday, and the mission week test counts its six and seven days from it. The
// leading space lets the text be joined to other arguments.
const std::string kClock = " --clock 2027-03-01T09:00:00";

// Parameters are stored as a list of [key, value] pairs, so the lookup walks them and takes the
// first match. A value that is not a string is returned as its JSON text, so the number 100 and
// the string "100" both give "100". An absent key gives an empty string.
std::string Param(const nlohmann::json& event, const std::string& key) {
  for (const auto& pair : event["params"])
    if (pair[0] == key) return pair[1].is_string() ? pair[1].get<std::string>() : pair[1].dump();
  return {};
}

// The single quotes keep a path with spaces as one shell argument, and the leading space separates
// it from whatever it is appended to.
std::string Shipped(const char* script) { return std::string(" --input '" TAZZLE_SOURCE_DIR "/data/inputs/") + script + "'"; }

// A player record of an earlier install: the fields not given take their defaults.
void SeedRecord(const std::filesystem::path& dataDir, int32_t level, int32_t coins, int32_t sortLines = 0) {
  // The database object is destroyed when this helper returns, so a test that calls it first
  // starts the game only after the seeding is over. A failed ASSERT leaves only this helper, not
  // the calling test.
  plat::KeyValueDatabase save(dataDir / "SaveFile.save.sqlite");
  nlohmann::json record{{"currentLevel", level}, {"money", coins}};
  // With no stock to give, the key is left out altogether. With 2 the outer braces are the array's
  // own list, so the record gets [{"id":0,"count":2}]; id 0 is the booster the tests tap as
  // SORT_LINE.
  if (sortLines > 0) record["Boosters"] = nlohmann::json::array({{{"id", 0}, {"count", sortLines}}});
  ASSERT_TRUE(save.Put("Main", record.dump()));
}

// Progress is a fraction of the mission's goal, so one use of two reads 0.5. An unknown id fails
// the test and returns -1, which none of the expected fractions equals.
float MissionProgress(const nlohmann::json& save, const std::string& id) {
  for (const auto& entry : save["WeekMainMission"]["data"])
    if (entry["id"] == id) return entry["progress"].get<float>();
  ADD_FAILURE() << "no mission " << id;
  return -1;
}

int Count(const nlohmann::json& dump, const std::string& name) {
  int n = 0;
  for (const auto& e : dump["events"]) n += e["name"] == name;
  return n;
}

// Both runs share one folder. The second names neither a level nor a scene, so level 2 can only
// come from what the first run saved.
TEST(Loop, AWonLevelIsSavedAndTheNextLaunchPlaysTheNextOne) {
  plat::TemporaryDataFolder folder;
  const GameRun won = RunGame(folder.Path(), kClock + " --seed 3 --frames 900 --dump-save" + Shipped("loop-win.txt"));
  ASSERT_FALSE(won.document.is_discarded()) << won.log;
  EXPECT_EQ(won.document["save"]["Main"]["currentLevel"], 2);
  EXPECT_EQ(won.document["save"]["Main"]["money"], 5);
  EXPECT_EQ(won.document["save"]["Main"]["countStar"], 1);

  const GameRun next = RunGame(folder.Path(), kClock + " --frames 60 --dump-board --dump-shell");
  ASSERT_FALSE(next.document.is_discarded()) << next.log;
  EXPECT_EQ(next.document["level"], 2);
  EXPECT_EQ(next.document["shell"]["lastScene"], "Mugvale");
  EXPECT_EQ(next.document["shell"]["hud"]["levelText"], "LEVEL 2");
}

TEST(Loop, TheLosePanelRevivesForCoinsThenByAdAndReportsBoth) {
  plat::TemporaryDataFolder folder;
  // The 150 coins cover a single revive at 100. The 50 left cannot pay for another, so the second
  // revive has to come from the ad.
  SeedRecord(folder.Path(), 5, 150);
  const GameRun run = RunGame(folder.Path(), kClock + " --scene Mugvale --seed 1 --frames 1650 --dump-save --dump-shell --dump-board" +
                                                 Shipped("loop-lose-revive.txt"));
  ASSERT_FALSE(run.document.is_discarded()) << run.log;
  const nlohmann::json& save = run.document["save"];
  EXPECT_EQ(save["Main"]["currentLevel"], 5);
  EXPECT_EQ(save["Main"]["money"], 50) << "one coin revive of 100";
  // Three fails against two revives leave one loss that was not revived, which matches the single
  // "lose" end in the analytics below.
  EXPECT_EQ(Count(run.document, "FailEvent"), 3);
  EXPECT_EQ(Count(run.document, "ReviveEvent"), 2);
  EXPECT_EQ(run.document["shell"]["panelLose"]["shown"], false) << "the ad revive closed it";
  EXPECT_EQ(run.document["IsEndGame"], false);
  EXPECT_FLOAT_EQ(MissionProgress(save, "Revive"), 1.0f) << "two revives of two";

  // The lists keep the order of the analytics lines, so the comparison also checks that the coin
  // revive came before the ad revive.
  std::vector<std::string> revives, ends;
  for (const auto& event : AnalyticsEvents(folder.Path(), "level_track")) {
    if (Param(event, "action_name") == "revive") revives.push_back(Param(event, "revive_type"));
    if (Param(event, "action_name") == "end") ends.push_back(Param(event, "result"));
  }
  EXPECT_EQ(revives, (std::vector<std::string>{"Cash", "ADS"}));
  EXPECT_EQ(ends, std::vector<std::string>{"lose"}) << "the declined loss alone ends the level";
  int reviveUses = 0;
  for (const auto& event : AnalyticsEvents(folder.Path(), "booster_track"))
    reviveUses += Param(event, "booster_name") == "Revive" && Param(event, "action_name") == "out";
  EXPECT_EQ(reviveUses, 2) << "each revive is reported as a use of the revive";
}

TEST(Loop, ABoosterBoughtForCoinsIsUsedAtOnceAndCountsForItsMission) {
  plat::TemporaryDataFolder folder;
  // There are coins for one purchase and no stock. The price of 100 leaves 50, and since the
  // bought booster is spent at once, the stock must read 0 again.
  SeedRecord(folder.Path(), 3, 150);
  const GameRun run = RunGame(folder.Path(), kClock + " --scene Mugvale --seed 3 --frames 480 --dump-save --dump-shell --dump-board" +
                                                 Shipped("booster-buy.txt"));
  ASSERT_FALSE(run.document.is_discarded()) << run.log;
  const nlohmann::json& save = run.document["save"];
  EXPECT_EQ(save["Main"]["money"], 50);
  for (const auto& entry : save["Main"]["Boosters"]) EXPECT_EQ(entry["count"], 0) << entry["id"];
  EXPECT_EQ(Count(run.document, "BuyBoosterEvent"), 1);
  EXPECT_EQ(Count(run.document, "UseBoosterEvent"), 1) << "the effect once";
  EXPECT_EQ(run.document["shell"]["buyBooster"]["shown"], false);
  EXPECT_EQ(run.document["shell"]["boosters"]["SORT_LINE"]["stock"], "0");
  EXPECT_FLOAT_EQ(MissionProgress(save, "UseSortLine"), 0.5f) << "one use of two";

  // The purchase and the use are two lines in the same track, told apart by direction: "in" with
  // placement Coin when it is bought, "out" when it is spent.
  int uses = 0, bought = 0;
  for (const auto& event : AnalyticsEvents(folder.Path(), "booster_track")) {
    uses += Param(event, "booster_name") == "SORT_LINE" && Param(event, "action_name") == "out";
    bought += Param(event, "placement") == "Coin" && Param(event, "action_name") == "in";
  }
  EXPECT_EQ(uses, 1);
  EXPECT_EQ(bought, 1);
  const auto currency = AnalyticsEvents(folder.Path(), "soft_currency");
  // The size is asserted because the next lines index the first entry, which would be out of
  // bounds in an empty list.
  ASSERT_EQ(currency.size(), 1u);
  EXPECT_EQ(Param(currency[0], "placement"), "booster0");
  EXPECT_EQ(Param(currency[0], "value"), "100");
}

TEST(Loop, ABoosterUsedFromStockSpendsOneAndIsReportedOnce) {
  plat::TemporaryDataFolder folder;
  // With no coins and a stock of 2, the use cannot be paid for by a purchase, so a BuyBoosterEvent
  // here would mean the wrong path was taken.
  SeedRecord(folder.Path(), 3, 0, 2);
  std::ofstream(folder.Path() / "use.txt") << "4.00 tap Booster_SORT_LINE\n";
  const GameRun run = RunGame(folder.Path(), kClock + " --scene Mugvale --seed 3 --frames 300 --dump-save --dump-board --input '" +
                                                 (folder.Path() / "use.txt").string() + "'");
  ASSERT_FALSE(run.document.is_discarded()) << run.log;
  EXPECT_EQ(Count(run.document, "UseBoosterEvent"), 1);
  EXPECT_EQ(Count(run.document, "BuyBoosterEvent"), 0);
  int uses = 0;
  for (const auto& event : AnalyticsEvents(folder.Path(), "booster_track"))
    uses += Param(event, "booster_name") == "SORT_LINE" && Param(event, "action_name") == "out";
  EXPECT_EQ(uses, 1) << "the button reports its use once";
}

TEST(Loop, FreeCoinsPayAfterTheAdAndComeBackFifteenMinutesLater) {
  const std::string script = " --scene Home --input '" TAZZLE_SOURCE_DIR "/data/inputs/free-coins.txt' --dump-shell --dump-save";
  struct Case {
    int frames;
    std::string label;
    bool available;
  };
  // The same script is cut off at three lengths, each on a fresh folder: at 400 frames the offer
  // still stands, at 840 it counts down with 00:10 left, and at 1500 it is back.
  for (const Case& c : {Case{400, "FREE", true}, Case{840, "00:10", false}, Case{1500, "FREE", true}}) {
    SCOPED_TRACE(c.frames);
    plat::TemporaryDataFolder folder;
    const GameRun run = RunGame(folder.Path(), kClock + script + " --frames " + std::to_string(c.frames));
    ASSERT_FALSE(run.document.is_discarded()) << run.log;
    EXPECT_EQ(run.document["shell"]["freeCoins"]["label"], c.label);
    EXPECT_EQ(run.document["shell"]["freeCoins"]["interactable"], c.available);
    // The shortest run ends with the offer untaken, so the payment checks apply only to the longer
    // two. Both expect exactly one payment of 50; at 1500 frames the renewed offer has not been
    // taken again.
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
  // This reference points into the first run's document, which stays alive to the end of the test,
  // so later runs can be compared with it.
  const nlohmann::json& week = first.document["save"]["WeekMainMission"];
  ASSERT_TRUE(week.is_object()) << first.log;
  // The start value of -1 remains if the mission is not in the list, and the check for 0.2 then
  // fails.
  float wins = -1;
  for (const auto& entry : week["data"])
    if (entry["id"] == "WinLevels") wins = entry["progress"].get<float>();
  EXPECT_FLOAT_EQ(wins, 0.2f) << "one level of five";

  // Six days after the first run the whole week record must be equal, start time and progress
  // included, so merely launching the game may not touch it.
  const GameRun sameWeek = RunGame(folder.Path(), " --clock 2027-03-07T09:00:00 --frames 5 --dump-save");
  EXPECT_EQ(sameWeek.document["save"]["WeekMainMission"], week) << "six days on: the same week";

  // This is seven days and one minute after the first run's clock, just past a full week. The
  // start time must then differ and every mission must be back at 0.
  const GameRun later = RunGame(folder.Path(), " --clock 2027-03-08T09:01:00 --frames 5 --dump-save");
  const nlohmann::json& renewed = later.document["save"]["WeekMainMission"];
  EXPECT_NE(renewed["timeStart"], week["timeStart"]);
  for (const auto& entry : renewed["data"]) EXPECT_EQ(entry["progress"], 0) << entry["id"];
}

}  // namespace
