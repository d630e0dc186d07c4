// The shipped tray scripts through the executable, as the README runs them:
// each ends with exactly its events and the board at rest, and the won level
// moves the player's record on to the next.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <set>
#include <string>

#include <nlohmann/json.hpp>

#include "app/support/game_run.h"
#include "platform/storage/temporary_data_folder.h"

namespace {

// The seed is fixed because the scripted taps only fit one deal. Only the document is returned and
// the log is dropped, so callers must check is_discarded() before they read a key.
nlohmann::json RunScript(const std::filesystem::path& dataDir, int level, const std::string& script) {
  return tazzle::testing::RunGame(dataDir, "--scene SampleScene --level " + std::to_string(level) +
                                               " --seed 1 --dump-board --dump-save --input " TAZZLE_SOURCE_DIR
                                               "/data/inputs/" + script)
      .document;
}

// Needs the "events" array that --dump-board writes: reading a missing key of a const json value
// is undefined. Names are compared whole, and a name that did not occur gives 0.
int Count(const nlohmann::json& dump, const std::string& name) {
  int count = 0;
  for (const auto& e : dump["events"]) count += e["name"] == name ? 1 : 0;
  return count;
}

TEST(TrayScriptsRun, TheWinningScriptWinsLevelOneAndTheRecordMovesOnToLevelTwo) {
  plat::TemporaryDataFolder folder;
  const nlohmann::json document = RunScript(folder.Path(), 1, "tray-level1-win.txt");
  ASSERT_FALSE(document.is_discarded());
  EXPECT_EQ(Count(document, "CompleteEvent"), 1);
  EXPECT_EQ(Count(document, "FailEvent"), 0);
  EXPECT_EQ(document["DirtyCheckSave"], 0);
  // The folder starts empty and the run is started at level 1, so a stored 2 can only come from
  // the win.
  EXPECT_EQ(document["save"]["Main"]["currentLevel"], 2);
}

TEST(TrayScriptsRun, TheLosingScriptLosesLevelTenOnce) {
  plat::TemporaryDataFolder folder;
  const nlohmann::json document = RunScript(folder.Path(), 10, "tray-level10-lose.txt");
  ASSERT_FALSE(document.is_discarded());
  EXPECT_EQ(Count(document, "FailEvent"), 1);
  // Checked beside the single fail so that a run that both lost and won would not pass.
  EXPECT_EQ(Count(document, "CompleteEvent"), 0);
}

TEST(TrayScriptsRun, TheBoosterScriptUsesEachBoosterOnce) {
  plat::TemporaryDataFolder folder;
  const nlohmann::json document = RunScript(folder.Path(), 10, "tray-boosters.txt");
  ASSERT_FALSE(document.is_discarded());
  // A multiset keeps repeats but ignores the order of use. A booster used twice would give {0, 0,
  // 1, 2, 3} and fail, where a plain set would hide it.
  std::multiset<int> types;
  for (const auto& e : document["events"])
    if (e["name"] == "UseBoosterEvent") types.insert(e["fields"]["boosterType"].get<int>());
  EXPECT_EQ(types, (std::multiset<int>{0, 1, 2, 3}));
}

}  // namespace
