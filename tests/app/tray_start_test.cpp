// The executable's tray puzzle start: "Menu" and "SampleScene" start the
// tray puzzle with its own bootstrap list and game manager; --level is
// saved through it; the dumps carry the tray section and the tray keys, the
// home screen's among them.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <regex>
#include <string>

#include <nlohmann/json.hpp>

#include "app/support/game_run.h"
#include "meta/player_record/player_data.h"
#include "meta/shell/player_record_store.h"
#include "platform/storage/temporary_data_folder.h"

namespace {

// The two dump flags are put in front of the caller's arguments, so every document here has
// "shell" and "save". The run's log is not kept.
nlohmann::json RunTray(const std::filesystem::path& dataDir, const std::string& arguments) {
  return tazzle::testing::RunGame(dataDir, "--dump-shell --dump-save " + arguments).document;
}

TEST(TrayStart, TheMenusPlayButtonOpensTheLevelWithItsHud) {
  plat::TemporaryDataFolder folder;
  const nlohmann::json document =
      RunTray(folder.Path(), "--scene Menu --level 3 --frames 120 --input " TAZZLE_SOURCE_DIR "/data/inputs/tray-menu-play.txt");
  ASSERT_FALSE(document.is_discarded());
  const nlohmann::json& shell = document["shell"];
  EXPECT_EQ(shell["scenes"], (nlohmann::json{"Bootstrap", "SampleScene"}));
  EXPECT_FALSE(shell.contains("panels")) << "no current-game shell in a tray run";
  const nlohmann::json& tray = shell["tray"];
  EXPECT_EQ(tray["currentLevel"], 3);
  EXPECT_EQ(tray["hearts"]["heartCount"], 5);
  EXPECT_EQ(tray["hud"]["textLevel"], "Level 3");
  // Braces around a single number build the one-element array [1], not the number 1.
  EXPECT_EQ(tray["hud"]["stages"], (nlohmann::json{1}));
  EXPECT_FALSE(tray["hud"]["goals"].empty());
  EXPECT_TRUE(tray["home"].is_null()) << "away from the home screen";

  const nlohmann::json& save = document["save"];
  // The folder was empty before the run, so the 3 in the record comes from the command line.
  EXPECT_EQ(save["Main"]["currentLevel"], 3) << "--level is saved through the manager";
  EXPECT_EQ(save["Table"]["level"], 3) << "the board in progress, read back from SaveFile1";
  EXPECT_TRUE(save["preferences"].contains("Tutorial"));
  EXPECT_TRUE(save["preferences"].contains("PaidMatch"));
  EXPECT_TRUE(save.contains("Language"));
}

TEST(TrayStart, TheHomeDumpShowsTheTabTheLevelNodesAndTheHeartsPopup) {
  plat::TemporaryDataFolder folder;
  // Stored before the run so that the home screen opens on it: level 6 splits the map into passed,
  // current and later nodes, 3 hearts leave room for a refill, and 30 coins are there to buy one.
  Qorv::Loftra::PlayerData record;
  record.currentLevel = 6;
  record.heartCount = 3;
  record.money = 30;
  ASSERT_TRUE(Qorv::Tazzle::SavePlayerRecord(record));
  const std::filesystem::path script = folder.Path() / "hearts.txt";
  // The temporary stream closes at the end of this statement, so the script is on disk before the
  // run reads it. The tap at 0.5 s falls about halfway through the 60 frames, which leaves the
  // popup time to show.
  std::ofstream(script) << "0.5 tap HomeHearts\n";
  const nlohmann::json document = RunTray(folder.Path(), "--scene Menu --frames 60 --input '" + script.string() + "'");
  ASSERT_FALSE(document.is_discarded());
  const nlohmann::json& home = document["shell"]["tray"]["home"];
  EXPECT_EQ(home["tab"], 1) << "the level map";

  struct Node {
    int level;
    bool completed, current, notReached, hard;
  };
  // One node from each side of the record's level 6: 4 is completed, 6 is current, 8 is not
  // reached. Level 8 is also the one marked hard.
  for (const Node n : {Node{4, true, false, false, false}, Node{6, false, true, false, false},
                       Node{8, false, false, true, true}}) {
    SCOPED_TRACE(n.level);
    // Nodes count from 0 and levels from 1, so level 8 sits at index 7 and at least 8 nodes are
    // needed before indexing.
    ASSERT_GE(home["nodes"].size(), 8u);
    const nlohmann::json& node = home["nodes"][n.level - 1];
    EXPECT_EQ(node["level"], n.level);
    // Each inner brace is a string and a value, so json builds an object here rather than an
    // array. All three layers are compared at once, which also proves that the other two are off.
    EXPECT_EQ(node["layers"], (nlohmann::json{{"completed", n.completed}, {"current", n.current}, {"notReached", n.notReached}}));
    EXPECT_EQ(node["hard"], n.hard);
  }

  const nlohmann::json& popup = home["heartsPopup"];
  EXPECT_EQ(popup["shown"], true) << home.dump();
  EXPECT_EQ(popup["hearts"], 3);
  ASSERT_TRUE(popup["countdown"].is_string());
  // The first form covers 10:00 to 14:59 and the second only 15:00, the full 900 s. The range lets
  // a slow start use up some of the countdown without failing the test.
  EXPECT_TRUE(std::regex_match(popup["countdown"].get<std::string>(), std::regex("1[0-4]:[0-5][0-9]|15:00")))
      << popup["countdown"];
  EXPECT_EQ(popup["buy"], true);
  EXPECT_EQ(popup["buyInteractable"], true) << "30 coins buy a heart";
  EXPECT_EQ(popup["full"], false);
}

}  // namespace
