// What the tray producer reads from a played level: the ad-viewed mark and
// the mode after a restart on the saved board, and the win's play time and
// flags, read before the board in progress is replaced.
#include <gtest/gtest.h>

#include "platform/events/event_bus.h"
#include "platform/storage/temporary_data_folder.h"
#include "services/ads/tray_ads_manager_api.h"
#include "services/analytics/tray_event_tracker.h"
#include "sibling_game/board/level_manager.h"
#include "sibling_game/board/tray_board_events.h"
#include "sibling_game/save/table_store.h"
#include "sibling_game/ui/box_require.h"
#include "sibling_game/ui/item_require.h"
#include "sibling_game/support/tray_board_fixture.h"
#include "sibling_game/support/tray_scene_run.h"

namespace Qorv::Loftra::testing {
namespace {

TraySceneRun::Options Kept(int32_t level) {
  TraySceneRun::Options options;
  options.level = level;
  options.ownDataFolder = false;
  return options;
}

TEST(TrayAnalytics, TheAdViewedMarkIsStoredAtOnceAndSurvivesARestart) {
  plat::TemporaryDataFolder folder;
  {
    TraySceneRun run(Kept(2));
    run.Frames(2);
    EXPECT_FALSE(AppEventTracker::isViewAds());
    ADSManagerAPI::ShowRewardADS([] {}, AdPlacement::TileADS);  // no ads manager: no ad follows
    EXPECT_TRUE(TableStore::Load().isViewAds) << "stored with the board at once";
  }
  TraySceneRun run(Kept(2));
  run.Frames(2);
  EXPECT_EQ(run.Dump()["resumed"], true);
  EXPECT_TRUE(AppEventTracker::isViewAds());
}

TEST(TrayAnalytics, TheModeIsTheCurrentLevelsAlsoAfterARestart) {
  plat::TemporaryDataFolder folder;
  { TraySceneRun run(Kept(8)); run.Frames(2); }
  TraySceneRun run(Kept(8));
  run.Frames(2);
  EXPECT_EQ(run.Dump()["resumed"], true);
  EXPECT_TRUE(AppEventTracker::isHardLevel()) << "level 8 is hard";
  run.board().currentLevel->SetRawValue(7);
  EXPECT_FALSE(AppEventTracker::isHardLevel());
  run.board().currentLevel->SetRawValue(24);  // past the table of 16 levels, though it plays entry 8
  EXPECT_FALSE(AppEventTracker::isHardLevel());
}

TEST(TrayAnalytics, TheWinIsReportedWithTheLevelsPlayTimeAndFlags) {
  TraySceneRun run(FixtureLevel(3, 3, {ItemGoal(0, 6)}));
  run.Frames(1);
  LevelManager& board = run.board();
  PlacePack(board, {0, 0}, {1});
  board.SaveTable();
  run.Seconds(2.5f);
  AppEventTracker::UseBooster("HAMER");
  float playTime = -1;
  bool usedBooster = false;
  const auto heard = plat::EventBus::Listen<CompleteEvent>([&](const CompleteEvent&) {
    playTime = AppEventTracker::startLevel();
    usedBooster = AppEventTracker::useBooster();
  });
  board.currentRequire()[0].currentCount = 5;
  BoxRequire::Find()->Items().at(0).Get()->Collect();
  run.Frames(1);
  EXPECT_GE(playTime, 2.4f) << "read before the board in progress is replaced";
  EXPECT_TRUE(usedBooster);
  EXPECT_EQ(TableStore::Load().timeMatch, 0) << "then the board is replaced";
}

}  // namespace
}  // namespace Qorv::Loftra::testing
