// The shipped tray scripts through the executable, as the README runs them:
// each ends with exactly its events and the board at rest, and the won level
// moves the player's record on to the next.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <set>
#include <string>

#include <nlohmann/json.hpp>

#include "platform/storage/temporary_data_folder.h"

namespace {

nlohmann::json RunScript(const std::filesystem::path& dataDir, int level, const std::string& script) {
  const std::string command = std::string(TAZZLE_EXECUTABLE) + " --headless --data-dir '" + dataDir.string() +
                              "' --scene SampleScene --level " + std::to_string(level) +
                              " --seed 1 --dump-board --dump-save --input " TAZZLE_SOURCE_DIR "/data/inputs/" + script +
                              " 2>/dev/null";
  std::string out;
  if (FILE* pipe = ::popen(command.c_str(), "r")) {
    char buffer[4096];
    for (size_t n; (n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0;) out.append(buffer, n);
    EXPECT_EQ(::pclose(pipe), 0) << command;
  }
  return nlohmann::json::parse(out, nullptr, false);
}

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
  EXPECT_EQ(document["save"]["Main"]["currentLevel"], 2);
}

TEST(TrayScriptsRun, TheLosingScriptLosesLevelTenOnce) {
  plat::TemporaryDataFolder folder;
  const nlohmann::json document = RunScript(folder.Path(), 10, "tray-level10-lose.txt");
  ASSERT_FALSE(document.is_discarded());
  EXPECT_EQ(Count(document, "FailEvent"), 1);
  EXPECT_EQ(Count(document, "CompleteEvent"), 0);
}

TEST(TrayScriptsRun, TheBoosterScriptUsesEachBoosterOnce) {
  plat::TemporaryDataFolder folder;
  const nlohmann::json document = RunScript(folder.Path(), 10, "tray-boosters.txt");
  ASSERT_FALSE(document.is_discarded());
  std::multiset<int> types;
  for (const auto& e : document["events"])
    if (e["name"] == "UseBoosterEvent") types.insert(e["fields"]["boosterType"].get<int>());
  EXPECT_EQ(types, (std::multiset<int>{0, 1, 2, 3}));
}

}  // namespace
