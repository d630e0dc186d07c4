// The tray puzzle's debug panel played from its home screen by the shipped
// script: the hidden access opens the tray canvas's panel, the level setter
// saves the typed level and the coin gift pays 100 coins.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include <nlohmann/json.hpp>

#include "app/support/game_run.h"
#include "platform/storage/temporary_data_folder.h"

namespace {

TEST(TrayDebugRun, TheShippedScriptSetsTheLevelAndGivesCoins) {
  plat::TemporaryDataFolder folder;
  const tazzle::testing::GameRun run = tazzle::testing::RunGame(
      folder.Path(), "--scene Menu --level 3 --frames 300 --dump-shell --dump-save --input '" TAZZLE_SOURCE_DIR
                     "/data/inputs/tray-debug.txt'");
  ASSERT_FALSE(run.document.is_discarded()) << run.log;
  EXPECT_EQ(run.log.find("skipped"), std::string::npos) << run.log;
  const nlohmann::json& canvas = run.document["shell"]["tray"]["globalCanvas"];
  EXPECT_EQ(canvas["debugPanel"], true) << run.log;
  EXPECT_EQ(canvas["DevMove"], false);
  const nlohmann::json& main = run.document["save"]["Main"];
  EXPECT_EQ(main["currentLevel"], 7);
  EXPECT_EQ(main["money"], 100);
  const auto gifts = tazzle::testing::AnalyticsEvents(folder.Path(), "soft_currency");
  ASSERT_FALSE(gifts.empty());
  EXPECT_NE(gifts.back().dump().find("Cheat"), std::string::npos);
}

}  // namespace
