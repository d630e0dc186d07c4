// The tray puzzle's lose panel played headless from a script: a loss at
// level 10 revived for 150 coins (reported "Cash", the revived board stored
// at once), a second loss opening at the final step, and the way home.
#include <gtest/gtest.h>

#include <string>

#include <nlohmann/json.hpp>

#include "app/support/game_run.h"
#include "meta/player_record/player_data.h"
#include "meta/shell/player_record_store.h"
#include "platform/storage/temporary_data_folder.h"

namespace {

using tazzle::testing::GameRun;

// The script on a fresh data folder whose record holds 200 coins, stopped after `seconds`.
GameRun LoseRevive(double seconds) {
  // The folder comes before the save because SavePlayerRecord takes no path, and the record has to
  // land here for the run below to start from it.
  plat::TemporaryDataFolder folder;
  Qorv::Loftra::PlayerData record;
  record.currentLevel = 10;
  record.heartCount = 5;
  // Enough for one revive at 150 coins: 200 - 150 leaves 50, the balance both money checks below
  // expect.
  record.money = 200;
  record.Boosters = {{0, 1}, {1, 1}, {2, 1}, {3, 1}};
  EXPECT_TRUE(Qorv::Tazzle::SavePlayerRecord(record));
  // Seconds become frames at 60 a second: 22 gives 1320, 30.5 gives 1830, 40 gives 2400. The
  // script is the same for each length, so a shorter run is the beginning of a longer one.
  GameRun run = tazzle::testing::RunGame(
      folder.Path(), "--scene SampleScene --level 10 --seed 1 --dump-shell --dump-save --input " TAZZLE_SOURCE_DIR
                     "/data/inputs/tray-lose-revive.txt --frames " + std::to_string(static_cast<int>(seconds * 60)));
  nlohmann::json revives = nlohmann::json::array();
  // The events are read from the data folder while it is still in scope. Parameters are [key,
  // value] pairs, and an event without "revive_type" adds nothing, so the list holds one entry per
  // reported revive.
  for (const nlohmann::json& event : tazzle::testing::AnalyticsEvents(folder.Path(), "level_track"))
    for (const nlohmann::json& parameter : event["params"])
      if (parameter[0] == "revive_type") revives.push_back(parameter[1]);
  run.document["revives"] = revives;
  return run;
}

// Three separate runs of one script, each on its own new folder, stand for three moments of the
// same play: after the revive, at the second loss and back home. This relies on equal seeds giving
// equal runs, which the next test checks.
TEST(TrayLoseReviveRun, ThePaidReviveIsStoredAndTheSecondLossLeadsHome) {
  {
    SCOPED_TRACE("after the revive");
    const GameRun run = LoseRevive(22);
    ASSERT_FALSE(run.document.is_discarded()) << run.log;
    const nlohmann::json& lose = run.document["shell"]["tray"]["lose"];
    // The step is already 2 while the panel is hidden, and the second loss below opens with that
    // same value.
    EXPECT_EQ(lose["step"], 2);
    EXPECT_EQ(lose["shown"], false) << "the level goes on";
    EXPECT_EQ(lose["gridBreak"], 4);
    EXPECT_EQ(run.document["save"]["Main"]["money"], 50) << "150 coins gone";
    EXPECT_EQ(run.document["revives"], nlohmann::json::array({"Cash"}));
    const nlohmann::json& table = run.document["save"]["Table"];
    EXPECT_EQ(table["level"], 10);
    EXPECT_FALSE(table["table"].empty()) << "the revived board is stored, not the lost one";
  }
  {
    SCOPED_TRACE("the second loss");
    const GameRun run = LoseRevive(30.5);
    ASSERT_FALSE(run.document.is_discarded()) << run.log;
    const nlohmann::json& lose = run.document["shell"]["tray"]["lose"];
    EXPECT_EQ(lose["shown"], true);
    EXPECT_EQ(lose["step"], 2) << "no second revive";
  }
  const GameRun run = LoseRevive(40);
  ASSERT_FALSE(run.document.is_discarded()) << run.log;
  EXPECT_EQ(run.document["shell"]["scenes"], nlohmann::json::array({"Bootstrap", "Menu"}));
  EXPECT_NE(run.log.find("Show Inter"), std::string::npos) << "the \"Lose\" interstitial above the remote level";
  EXPECT_EQ(run.document["save"]["Main"]["money"], 50);
  EXPECT_EQ(run.document["save"]["Main"]["currentLevel"], 10);
  // Still a single "Cash": together with the unchanged 50 coins this shows that the second loss
  // charged and reported nothing more.
  EXPECT_EQ(run.document["revives"], nlohmann::json::array({"Cash"}));
}

TEST(TrayLoseReviveRun, TheSameSeedAndScriptGiveTheSameDocument) {
  const GameRun first = LoseRevive(40);
  const GameRun second = LoseRevive(40);
  ASSERT_FALSE(first.document.is_discarded()) << first.log;
  // The refill stamp is the device clock's.
  nlohmann::json a = first.document, b = second.document;
  // No --clock is passed, so two runs started at different times would differ in this one field.
  // It is taken out of both copies before the shells are compared.
  for (nlohmann::json* d : {&a, &b}) (*d)["shell"]["tray"]["hearts"].erase("EnergyTime");
  EXPECT_EQ(a["save"], b["save"]);
  EXPECT_EQ(a["shell"], b["shell"]);
}

}  // namespace
