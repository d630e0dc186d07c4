// Tray levels played headless by the executable from an empty data folder:
// the level-1 win with its panel, saves and reports; the level-8 loss
// through the no-more-space offer to the lose panel; a retry from the level
// settings panel paying a heart that comes back 900 s later.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>

#include <nlohmann/json.hpp>

#include "app/support/game_run.h"
#include "platform/storage/temporary_data_folder.h"

namespace {

using tazzle::testing::AnalyticsEvents;
using tazzle::testing::GameRun;
using tazzle::testing::RunGame;

const std::string kDumps = " --dump-board --dump-shell --dump-save";
// Analytics sends from the first frame on.
const std::string kReadyAnalytics = " --sim analytics.dependency_delay=0";

std::string Script(const char* name) { return std::string(" --input '" TAZZLE_SOURCE_DIR "/data/inputs/") + name + "'"; }

std::string Param(const nlohmann::json& event, const std::string& key) {
  for (const auto& pair : event["params"])
    if (pair[0] == key) return pair[1].is_string() ? pair[1].get<std::string>() : pair[1].dump();
  return {};
}

// The game time of the first bus event of this name, or -1.
double EventTime(const nlohmann::json& document, const std::string& name) {
  for (const auto& event : document["events"])
    if (event["name"] == name) return event["time"].get<double>();
  return -1;
}

bool Open(const nlohmann::json& document, const std::string& panel) {
  const nlohmann::json& open = document["shell"]["tray"]["hud"]["open"];
  return std::find(open.begin(), open.end(), panel) != open.end();
}

TEST(TrayLevelRuns, TheLevel1WinOpensTheWinPanelAdvancesTheLevelAndEmptiesTheBoard) {
  const std::string win = "--scene SampleScene --level 1 --seed 1 --frames 1500 --clock 2027-03-01T09:00:00" +
                          Script("tray-level1-win.txt") + kDumps + kReadyAnalytics;
  plat::TemporaryDataFolder folder;
  const GameRun run = RunGame(folder.Path(), win);
  ASSERT_FALSE(run.document.is_discarded()) << run.log;
  const double won = EventTime(run.document, "CompleteEvent");
  ASSERT_GT(won, 0) << run.log;
  ASSERT_LE(won + 5, 1500.0 / 60) << "the run lasts past the win panel";
  EXPECT_TRUE(Open(run.document, "PopupWin"));
  EXPECT_EQ(run.document["save"]["Main"]["currentLevel"], 2);
  EXPECT_TRUE(run.document["save"]["Table"]["table"].empty());

  // The level's opening stage start is sent before the first frame, while
  // the analytics SDK still starts, and is dropped as the SDK drops it; the
  // win is recorded with the level's play time.
  const auto levels = AnalyticsEvents(folder.Path(), "level_track");
  ASSERT_FALSE(levels.empty());
  const nlohmann::json& last = levels.back();
  EXPECT_EQ(Param(last, "result"), "win");
  EXPECT_EQ(Param(last, "step"), "1");
  EXPECT_GT(std::stoi(Param(last, "duration")), 0);

  // The same seed and script give the same documents.
  plat::TemporaryDataFolder again;
  const GameRun second = RunGame(again.Path(), win);
  EXPECT_EQ(second.document, run.document);
}

TEST(TrayLevelRuns, TheLevel8LossOffersABoosterAndGivingUpOpensTheLosePanel) {
  plat::TemporaryDataFolder folder;
  const std::string level8 = "--scene SampleScene --level 8 --seed 1" + Script("tray-level8-lose.txt") + kDumps;
  const GameRun offered = RunGame(folder.Path(), level8 + " --frames 2800");  // before the give-up tap
  ASSERT_FALSE(offered.document.is_discarded()) << offered.log;
  EXPECT_GT(EventTime(offered.document, "FailEvent"), 0) << offered.log;
  EXPECT_TRUE(Open(offered.document, "NoSpaceOffer"));
  EXPECT_FALSE(Open(offered.document, "PopupLose"));
  EXPECT_EQ(offered.document["shell"]["tray"]["hud"]["IsNoMoreSpace"], true);

  plat::TemporaryDataFolder fresh;
  const GameRun lost = RunGame(fresh.Path(), level8);
  ASSERT_FALSE(lost.document.is_discarded()) << lost.log;
  EXPECT_TRUE(Open(lost.document, "PopupLose"));
  EXPECT_FALSE(Open(lost.document, "NoSpaceOffer"));
  EXPECT_EQ(lost.document["shell"]["tray"]["hud"]["IsNoMoreSpace"], false);
  EXPECT_EQ(lost.document["IsEndGame"], true);
}

TEST(TrayLevelRuns, ARetryFromTheSettingsPanelPaysAHeartThatComesBackIn900Seconds) {
  const std::string clock = " --clock 2027-03-01T09:00:00";
  const std::string taps = "0.5 tap HudSettings\n1.5 tap ButtonRetry\n";
  struct Case {
    std::string label, script;
    int hearts;
  };
  for (const Case& c : {Case{"retried", taps + "3.0 move 270 480\n", 4}, Case{"900 s later", taps + "3.0 clock +900\n", 5}}) {
    SCOPED_TRACE(c.label);
    plat::TemporaryDataFolder folder;
    const std::filesystem::path script = folder.Path() / "retry.txt";
    std::ofstream(script) << c.script;
    const GameRun run = RunGame(folder.Path(), "--scene SampleScene --level 2 --seed 1 --input '" + script.string() +
                                                   "'" + clock + kDumps);
    ASSERT_FALSE(run.document.is_discarded()) << run.log;
    const nlohmann::json& save = run.document["save"];
    EXPECT_EQ(save["Main"]["heartCount"], c.hearts) << run.log;
    EXPECT_EQ(save["preferences"]["PaidMatch"], 1);
    EXPECT_EQ(run.document["shell"]["tray"]["hud"]["textLevel"], "Level 2");
    EXPECT_EQ(run.document["IsEndGame"], false) << "the level restarted";
    EXPECT_EQ(run.document["resumed"], false);
    if (c.hearts == 4) {
      // The refill starts at the retry's moment on the run's clock (ticks of 100 ns).
      constexpr int64_t kClockTicks = 639394884000000000, kTicksPerSecond = 10000000;
      const int64_t stamp = save["EnergyTime"];
      EXPECT_GE(stamp, kClockTicks + kTicksPerSecond);
      EXPECT_LE(stamp, kClockTicks + 3 * kTicksPerSecond);
    }
  }
}

}  // namespace
