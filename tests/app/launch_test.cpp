// The launch as a player starts the game: from an empty data folder through
// the loader into level 1 with the home screen loaded and hidden, and the
// shipped level-1 script still wins after the launch's few frames.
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

using tazzle::testing::GameRun;
using tazzle::testing::RunGame;

// Neither a scene nor a level is passed, so the scene list and level 1 come from the game's own
// start on a folder with no save in it.
TEST(Launch, AnEmptyDataFolderLaunchesIntoLevelOneBehindTheHiddenHomeScreen) {
  plat::TemporaryDataFolder folder;
  const GameRun run = RunGame(folder.Path(), "--frames 60 --dump-shell --dump-save --dump-board");
  ASSERT_FALSE(run.document.is_discarded()) << run.log;
  const nlohmann::json& shell = run.document["shell"];
  EXPECT_EQ(shell["scenes"], nlohmann::json::array({"Bootstrap", "Home", "Mugvale"}));
  EXPECT_EQ(shell["lastScene"], "Mugvale");
  EXPECT_EQ(shell["homeActive"], false);
  EXPECT_EQ(shell["transitioning"], false);
  EXPECT_TRUE(shell["loading"].is_null()) << "the loader is gone";
  // Only the ending is compared. The space before the digit matters: "LEVEL 11" ends in "11" and
  // not in " 1", so a two-digit level cannot pass for level 1.
  const std::string levelText = shell["home"]["levelText"].get<std::string>();
  EXPECT_TRUE(levelText.ends_with(" 1")) << levelText << ": the localized word for level, then the level";
  EXPECT_EQ(shell["home"]["decorInteractable"], false);
  EXPECT_EQ(shell["panels"]["TransitionOverlay"]["active"], false);
  EXPECT_EQ(shell["panels"]["ShopPanel"]["isActive"], false);
  EXPECT_EQ(run.document["level"], 1);
  EXPECT_EQ(run.document["save"]["preferences"]["Session"], 1);
}

TEST(Launch, TheLoaderIsOnScreenInTheFirstFrames) {
  plat::TemporaryDataFolder folder;
  const GameRun run = RunGame(folder.Path(), "--frames 1 --dump-shell");
  ASSERT_FALSE(run.document.is_discarded()) << run.log;
  const nlohmann::json& loading = run.document["shell"]["loading"];
  // This has to be an ASSERT: the document is const, and looking up a key in a const null value
  // throws instead of adding the key.
  ASSERT_TRUE(loading.is_object());
  EXPECT_EQ(loading["label"], "0%");
  EXPECT_EQ(run.document["shell"]["scenes"], nlohmann::json::array({"Bootstrap"}));
}

// Each run gets its own folder, because progress saved by the first would change where the second
// one starts.
TEST(Launch, TheLevelOneScriptWinsAfterTheLaunchAndReplaysExactly) {
  plat::TemporaryDataFolder first;
  plat::TemporaryDataFolder second;
  const std::string arguments =
      "--seed 3 --frames 420 --input '" TAZZLE_SOURCE_DIR "/data/inputs/level1-win.txt' --dump-board --dump-shell";
  const GameRun run = RunGame(first.Path(), arguments);
  ASSERT_FALSE(run.document.is_discarded()) << run.log;
  int completes = 0;
  // The parsed events are counted by name, so a win reported twice fails just as a missing win
  // does.
  for (const nlohmann::json& event : run.document["events"]) completes += event["name"] == "CompleteEvent" ? 1 : 0;
  EXPECT_EQ(completes, 1) << run.log;
  // The whole documents are compared, board and shell included, so anything in them that varies
  // between runs breaks this test.
  EXPECT_EQ(RunGame(second.Path(), arguments).document, run.document) << "the same seed and script";
}

// Home is absent from the scene list here, which is why the shell reports null for it and not a
// hidden screen as after a full launch.
TEST(Launch, SceneStartsDirectlyWithoutTheLoader) {
  plat::TemporaryDataFolder folder;
  const GameRun run = RunGame(folder.Path(), "--scene Mugvale --frames 3 --dump-shell");
  ASSERT_FALSE(run.document.is_discarded()) << run.log;
  EXPECT_EQ(run.document["shell"]["scenes"], nlohmann::json::array({"Bootstrap", "Mugvale"}));
  EXPECT_TRUE(run.document["shell"]["loading"].is_null());
  EXPECT_TRUE(run.document["shell"]["home"].is_null());
}

TEST(Launch, APlayTapOnTheHomeScreenSwitchesToTheLevel) {
  plat::TemporaryDataFolder folder;
  const std::filesystem::path script = folder.Path() / "play.txt";
  // The stream is a temporary that closes at the end of this statement, so the script is fully on
  // disk before the game is started to read it.
  std::ofstream(script) << "0.5 tap ButtonPlay\n";
  const GameRun run = RunGame(folder.Path(), "--scene Home --frames 120 --dump-shell --dump-save --input '" +
                                                 script.string() + "'");
  ASSERT_FALSE(run.document.is_discarded()) << run.log;
  const nlohmann::json& shell = run.document["shell"];
  EXPECT_EQ(shell["scenes"], nlohmann::json::array({"Bootstrap", "Home", "Mugvale"}));
  EXPECT_EQ(shell["homeActive"], false);
  // Starting from Home, the tap must load the level as a third scene and leave Home loaded but
  // inactive, the same end state as a normal launch.
  EXPECT_EQ(shell["lastScene"], "Mugvale");
  EXPECT_EQ(shell["transitioning"], false);
  EXPECT_EQ(run.document["save"]["preferences"]["Session"], 1);
}

}  // namespace
