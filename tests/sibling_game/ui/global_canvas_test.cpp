// The tray puzzle's global canvas in a running level: the rating box, the
// cover the board lifts, the level setter's refusals, the coin gift, the
// log and sandbox switches across a restart and the music switch.
#include "sibling_game/ui/global_canvas.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>

#include "meta/shell/player_record_store.h"
#include "platform/audio/audio_source.h"
#include "platform/log/log.h"
#include "platform/scene/game_object.h"
#include "platform/storage/preferences.h"
#include "platform/storage/save_store.h"
#include "platform/storage/temporary_data_folder.h"
#include "platform/ui/input_field.h"
#include "platform/ui/toggle.h"
#include "services/rating/rated_flag.h"
#include "sibling_game/level_data/level_container.h"
#include "sibling_game/manager/game_manager.h"
#include "tests/sibling_game/support/tray_scene_run.h"

namespace Qorv::Loftra {
namespace {

GlobalCanvas& Canvas() {
  GlobalCanvas* canvas = GlobalCanvas::InstanceRaw();
  EXPECT_NE(canvas, nullptr) << "the tray puzzle's bootstrap list builds the canvas";
  return *canvas;
}

// Reads the record back from the save store instead of the live one, so a change that was never
// saved shows up as a difference.
PlayerData StoredMain() { return plat::SaveStore::Load(Tazzle::kPlayerRecordKey, PlayerData{}); }

TEST(TrayGlobalCanvasTest, RatingBoxOpensOnlyBeforeThePlayerRated) {
  testing::TraySceneRun run;
  run.Frames(1);
  GlobalCanvas::ShowRate();
  EXPECT_TRUE(Canvas().boxRate->gameObject().activeSelf());
  // The box is closed by hand, so that the second ShowRate is what decides its state; left open,
  // it would fail the check for a rated player.
  Canvas().boxRate->gameObject().SetActive(false);
  Tazzle::RatedFlag::SetRated(true);
  GlobalCanvas::ShowRate();
  EXPECT_FALSE(Canvas().boxRate->gameObject().activeSelf());

  // The flag must be cleared again, or ShowRate would stop at the rated check and never get as far
  // as the missing box it logs.
  Tazzle::RatedFlag::SetRated(false);
  Canvas().boxRate = nullptr;
  plat::LogCapture log;
  GlobalCanvas::ShowRate();
  EXPECT_EQ(log.Count("no rating box"), 1u);
}

TEST(TrayGlobalCanvasTest, TheBoardLiftsTheCoverWhenItsLevelStarts) {
  testing::TraySceneRun run;
  // The cover goes on before the first frame, and that one frame is enough for the board to start
  // its level and lift it.
  GlobalCanvas::SetCover(true);
  EXPECT_TRUE(Canvas().blackPanel->activeSelf());
  run.Frames(1);
  EXPECT_FALSE(Canvas().blackPanel->activeSelf());
}

TEST(TrayGlobalCanvasTest, TheLevelSetterTakesOnlyALevelOfTheTable) {
  testing::TraySceneRun run;
  run.Frames(1);
  const auto count = static_cast<int32_t>(LevelContainer::Instance()->levels.size());
  // The first case needs level 12 to be in the table.
  ASSERT_GE(count, 12);
  struct Case {
    std::string text;
    int32_t level;  // the current level afterwards
  };
  // The cases share one run and depend on their order: "12" is accepted, then "abc", "0" and one
  // past the table each leave 12 in place. The last level of the table is still accepted, so the
  // valid range is 1 to count.
  for (const Case& c : {Case{"12", 12}, Case{"abc", 12}, Case{"0", 12}, Case{std::to_string(count + 1), 12},
                        Case{std::to_string(count), count}}) {
    SCOPED_TRACE("\"" + c.text + "\"");
    plat::LogCapture log;
    Canvas().textLevel->SetText(c.text);
    Canvas().ChangeLevel();
    EXPECT_EQ(GameManager::InstanceRaw()->currentLevel->Value(), c.level);
    EXPECT_EQ(StoredMain().currentLevel, c.level) << "the game manager saves the record";
    // A refusal is recognised by the text differing from the resulting level: "abc" against "12"
    // must log, while "12" against "12" must not.
    EXPECT_EQ(log.Contains("level unchanged"), c.text != std::to_string(c.level));
  }
}

TEST(TrayGlobalCanvasTest, CoinGiftGoesThroughTheSetterAndSaturates) {
  testing::TraySceneRun run({.readyAnalytics = true});
  run.Frames(1);
  // The gift is 100 coins, so 30 becomes 130 both in the live record and in the stored one.
  run.record().MutableValue().money = 30;
  Canvas().AddMoney();
  EXPECT_EQ(run.record().Value().money, 130);
  EXPECT_EQ(StoredMain().money, 130);
  EXPECT_EQ(run.AnalyticsCount("soft_currency"), 1) << "reported as the placement \"Cheat\"";
  // Ten below the int32 maximum, a gift of 100 would overflow; the amount must stop at the maximum
  // and not wrap to a negative number.
  run.record().MutableValue().money = std::numeric_limits<int32_t>::max() - 10;
  Canvas().AddMoney();
  EXPECT_EQ(run.record().Value().money, std::numeric_limits<int32_t>::max());
}

TEST(TrayGlobalCanvasTest, LogAndSandboxSwitchesAreReadBackAfterARestart) {
  // Both runs share this folder, which is what makes the second one a restart with the same
  // preferences.
  plat::TemporaryDataFolder folder;
  // The log's state belongs to the process, not to a run, so it is kept here and put back at the
  // end for the tests that follow.
  const bool infoBefore = plat::Log::InfoEnabled();
  {
    testing::TraySceneRun run({.ownDataFolder = false});
    run.Frames(1);
    EXPECT_FALSE(Canvas().ToggleEnableLog->isOn());
    EXPECT_FALSE(Canvas().attributionSandbox->isOn());
    Canvas().ToggleEnableLog->SetIsOn(true);
    EXPECT_TRUE(plat::Log::InfoEnabled());
    Canvas().attributionSandbox->SetIsOn(true);
    // Switched on and then off again, so that a 0 is really written. The default of -1 in the
    // later read tells a stored 0 from a switch never used.
    Canvas().ToggleEnableLog->SetIsOn(false);
    EXPECT_FALSE(plat::Log::InfoEnabled()) << "the engine's log follows the switch";
  }
  // The log is turned on between the runs, against the stored "off". If the canvas applied its
  // preference while starting, the second run would find the log off.
  plat::Log::SetInfoEnabled(true);
  {
    testing::TraySceneRun run({.ownDataFolder = false});
    run.Frames(1);
    EXPECT_FALSE(Canvas().ToggleEnableLog->isOn());
    EXPECT_TRUE(Canvas().attributionSandbox->isOn());
    EXPECT_TRUE(plat::Log::InfoEnabled()) << "the engine's log keeps its start state until the switch is used";
    EXPECT_EQ(plat::Preferences::GetInt("AdjustE", 0), 1);
    EXPECT_EQ(plat::Preferences::GetInt("EnableLog", -1), 0);
  }
  plat::Log::SetInfoEnabled(infoBefore);
}

TEST(TrayGlobalCanvasTest, MusicSwitchPausesAndPlaysTheManagersSource) {
  testing::TraySceneRun run;
  run.Frames(1);
  auto* music = GameManager::InstanceRaw()->gameObject().GetComponent<plat::AudioSource>();
  ASSERT_NE(music, nullptr);
  // Playing first gives the pause something to act on, and the last call shows that a paused
  // source plays again.
  GlobalCanvas::TurnMusic(true);
  EXPECT_TRUE(music->isPlaying());
  GlobalCanvas::TurnMusic(false);
  EXPECT_TRUE(music->isPaused());
  GlobalCanvas::TurnMusic(true);
  EXPECT_TRUE(music->isPlaying());
}

TEST(TrayGlobalCanvasTest, MediationDebuggerShowsTheSdksLines) {
  testing::TraySceneRun run;
  run.Frames(1);
  // The debugger must be active straight after the call, as no frame runs before the check.
  Canvas().ShowDebugMediation();
  EXPECT_TRUE(Canvas().mediationDebugger->gameObject().activeSelf());
}

}  // namespace
}  // namespace Qorv::Loftra
