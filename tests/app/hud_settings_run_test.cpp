// The level HUD headless as a player meets it: its top bar's counters, and
// the gear whose settings panel leaves for the home screen through the
// HUD's own exit; the first level shows the tutorial hand's finger.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "app/support/game_run.h"
#include "platform/storage/temporary_data_folder.h"

namespace {

using tazzle::testing::RunGame;

std::string Script(const std::filesystem::path& dir, const std::string& lines) {
  const std::filesystem::path path = dir / "input.txt";
  std::ofstream(path) << lines;
  return " --input '" + path.string() + "'";
}

constexpr const char* kLevel5 = "--scene Mugvale --level 5 --seed 1 --dump-shell";

TEST(HudSettingsRun, TheGearOpensTheLevelPanelBesideTheCounters) {
  plat::TemporaryDataFolder folder;
  const auto run = RunGame(folder.Path(), std::string(kLevel5) + " --frames 240" +
                                              Script(folder.Path(), "3.00 tap HudSettings\n"));
  ASSERT_FALSE(run.document.is_discarded()) << run.log;
  const nlohmann::json& shell = run.document["shell"];
  EXPECT_EQ(shell["settings"]["level"]["open"], true);
  EXPECT_EQ(shell["settings"]["level"]["interactable"]["ButtonHome"], true) << "level 5";
  EXPECT_EQ(shell["counters"]["TextMoney"], "0");
  EXPECT_EQ(shell["counters"]["TextStar"], "0");
}

TEST(HudSettingsRun, ThePanelsHomeButtonLeavesThroughTheHud) {
  plat::TemporaryDataFolder folder;
  const auto run = RunGame(folder.Path(), std::string(kLevel5) + " --frames 420" +
                                              Script(folder.Path(), "3.00 tap HudSettings\n3.50 tap ButtonHome\n"));
  ASSERT_FALSE(run.document.is_discarded()) << run.log;
  EXPECT_EQ(run.document["shell"]["lastScene"], "Home");
  EXPECT_EQ(run.document["shell"]["scenes"], nlohmann::json::array({"Bootstrap", "Home"}));
}

}  // namespace
