// The executable's tray puzzle start: "Menu" and "SampleScene" start the
// tray puzzle with its own bootstrap list and game manager; --level is
// saved through it; the dumps carry the tray section and the tray keys.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <string>

#include <nlohmann/json.hpp>

#include "platform/storage/temporary_data_folder.h"

namespace {

nlohmann::json RunTray(const std::filesystem::path& dataDir, const std::string& arguments) {
  const std::string command = std::string(TAZZLE_EXECUTABLE) + " --headless --data-dir '" + dataDir.string() +
                              "' --dump-shell --dump-save " + arguments + " 2>/dev/null";
  std::string out;
  if (FILE* pipe = ::popen(command.c_str(), "r")) {
    char buffer[4096];
    for (size_t n; (n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0;) out.append(buffer, n);
    EXPECT_EQ(::pclose(pipe), 0) << command;
  }
  return nlohmann::json::parse(out, nullptr, false);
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
  EXPECT_EQ(tray["hud"]["stages"], (nlohmann::json{1}));
  EXPECT_FALSE(tray["hud"]["goals"].empty());

  const nlohmann::json& save = document["save"];
  EXPECT_EQ(save["Main"]["currentLevel"], 3) << "--level is saved through the manager";
  EXPECT_EQ(save["Table"]["level"], 3) << "the board in progress, read back from SaveFile1";
  EXPECT_TRUE(save["preferences"].contains("Tutorial"));
  EXPECT_TRUE(save["preferences"].contains("PaidMatch"));
  EXPECT_TRUE(save.contains("Language"));
}

}  // namespace
