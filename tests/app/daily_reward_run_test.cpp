// The scripted daily reward from the home screen, run as a player would:
// day 1 claimed, a refused second claim, a day later day 2 doubled through
// the rewarded ad, and the clock set back, read from the save and the shell
// dumps.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include <nlohmann/json.hpp>

#include "app/support/game_run.h"
#include "platform/storage/date_time.h"
#include "platform/storage/temporary_data_folder.h"

namespace {

using tazzle::testing::GameRun;
using tazzle::testing::RunGame;

TEST(DailyRewardRun, TheScriptClaimsDayOneAndDayTwoDoubled) {
  plat::TemporaryDataFolder folder;
  const GameRun run = RunGame(folder.Path(),
                              "--scene Home --clock 2027-03-01T09:00:00 --input " TAZZLE_SOURCE_DIR
                              "/data/inputs/daily-reward.txt --dump-save --dump-shell");
  ASSERT_FALSE(run.document.is_discarded()) << run.log;
  const nlohmann::json& save = run.document["save"];
  EXPECT_EQ(save["SaveDailyReward"], 3);
  EXPECT_EQ(save["Main"]["money"], 50) << "day 1";
  for (const nlohmann::json& stock : save["Main"]["Boosters"]) {
    if (stock["id"] == 2) {
      EXPECT_EQ(stock["count"], 4) << "day 2's two CLEAR, doubled";
    }
  }
  // Day 2 was claimed a day and about 5 s in; the clock then went 3 hours back
  // and the claim was restamped to that earlier now.
  const plat::DateTime start = plat::DateTime::FromCalendar(2027, 3, 1, 9);
  const plat::DateTime claimed = plat::DateTime::FromTicks(save["SaveDailyRewardTime"].get<int64_t>());
  const double hours = (claimed - start).TotalSeconds() / 3600;
  EXPECT_GT(hours, 21) << "restamped after the clock went back";
  EXPECT_LT(hours, 21.01);
  EXPECT_NE(run.log.find("the clock was set back"), std::string::npos) << run.log;

  const nlohmann::json& daily = run.document["shell"]["daily"];
  EXPECT_EQ(daily["open"], true);
  EXPECT_EQ(daily["day"], 3);
  EXPECT_EQ(daily["claimOpen"], false);
  EXPECT_EQ(daily["countdown"].get<std::string>().substr(0, 3), "23:") << daily;
}

TEST(DailyRewardRun, AScriptLongerThanTheDefaultRunIsPlayedToItsEnd) {
  plat::TemporaryDataFolder folder;
  const std::filesystem::path script = folder.Path() / "late.txt";
  std::ofstream(script) << "12.00 key Space\n";
  const GameRun longer = RunGame(folder.Path(), "--input '" + script.string() + "'");
  EXPECT_NE(longer.log.find("ran 780 frames"), std::string::npos) << longer.log;
  const GameRun fixed = RunGame(folder.Path(), "--frames 30 --input '" + script.string() + "'");
  EXPECT_NE(fixed.log.find("ran 30 frames"), std::string::npos) << "--frames decides";
}

}  // namespace
