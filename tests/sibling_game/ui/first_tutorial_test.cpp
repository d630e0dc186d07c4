// The first level's hand: its start on a fresh install, its path over the
// first three drops, a release that places nothing, the run once per
// installation, and the numbered tutorial's object.
#include "sibling_game/ui/first_tutorial.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/events/event_bus.h"
#include "platform/scene/game_object.h"
#include "platform/scene/transform.h"
#include "platform/storage/preferences.h"
#include "platform/storage/temporary_data_folder.h"
#include "platform/world/world.h"
#include "sibling_game/board/level_manager.h"
#include "sibling_game/elements/grid_component.h"
#include "sibling_game/elements/pack_object.h"
#include "sibling_game/elements/tray_behavior.h"
#include "sibling_game/manager/game_manager.h"
#include "sibling_game/support/tray_board_fixture.h"
#include "sibling_game/support/tray_drag_driver.h"
#include "sibling_game/support/tray_scene_run.h"

namespace Qorv::Loftra {
namespace {

using testing::Seconds;
using testing::TraySceneRun;

// Gives a cell's object name with the column first and the row second, so {1, 4} becomes
// "Cell_1_4". The drag script and the report's "target" both use this form, so one helper serves
// both.
std::string Cell(plat::Vec2Int at) { return "Cell_" + std::to_string(at.x) + "_" + std::to_string(at.y); }

// A 4 by 6 level 1 with three one-pack trays, 0.2 s in.
struct TutorialRun {
  // The run goes 0.2 s before the trays are filled. Trays 0, 1 and 2 then get the values 0, 1 and
  // 2, so no two trays hold the same one.
  TutorialRun() : run(testing::FixtureLevel(4, 6)) {
    Seconds(run, 0.2f);
    for (int32_t t = 0; t < 3; ++t) testing::LoadTray(run.board(), t, {{t}});
  }
  // Looks the tutorial up again on each call and dereferences it unchecked, so a FirstTutorial
  // must exist in the running world.
  plat::Json Report() const { return plat::FindObjectOfType<FirstTutorial>()->Report(); }
  void Drop(int32_t tray, plat::Vec2Int at) {
    // Trays are indexed from 0 but their objects are named from 1: Drop(0, {0, 3}) plays "0.0 drag
    // Tray_1 Cell_0_3 0.4". The run then continues for 1.2 s before the caller reads the next
    // report.
    testing::PlayScript("0.0 drag Tray_" + std::to_string(tray + 1) + " " + Cell(at) + " 0.4\n");
    Seconds(run, 1.2f);
  }
  TraySceneRun run;
};

TEST(FirstTutorialTest, AFreshLevel1PointsFromTheFirstSlotToColumn1Row4) {
  TutorialRun t;
  const plat::Json report = t.Report();
  EXPECT_EQ(report["step"], 1);
  EXPECT_EQ(report["hand"], true);
  EXPECT_EQ(report["source"], "BarSlot_1");
  EXPECT_EQ(report["target"], "Cell_1_4");
  EXPECT_EQ(plat::Preferences::GetInt(kFirstTutorialPreference, 0), 1) << "set before the first hint";

  // The hand moves toward the cell, at the hand's depth in front of the board.
  FirstTutorial& tutorial = *plat::FindObjectOfType<FirstTutorial>();
  // Both ends go through the same conversion as the hand's own depth needs, so the distances below
  // compare like with like. Half a second on, the hand must be nearer the cell than at its start,
  // yet not have arrived.
  const plat::Vec3 from = FirstTutorial::ConvertPosCamera(t.run.board().barSlots[0]->transform().position());
  const plat::Vec3 to = FirstTutorial::ConvertPosCamera(t.run.board().GetGrid({1, 4})->transform().position());
  Seconds(t.run, 0.5f);
  const plat::Vec3 at = tutorial.hand->transform().position();
  EXPECT_LT((at - to).Length(), (from - to).Length());
  EXPECT_GT((at - to).Length(), 0.01f);
}

TEST(FirstTutorialTest, TheHandsPathOverThreeDrops) {
  struct Case {
    // The first drop need not be on the hinted Cell_1_4; the later targets follow from where it
    // really landed.
    plat::Vec2Int first, second;  // the drops
    // The second target is the cell left of the first drop, or right of it in column 0: {0, 3}
    // gives {1, 3}. The third is the cell one row up from the first drop, or one row down from the
    // last row: {2, 5} gives {2, 4}, as six rows end at 5.
    plat::Vec2Int secondTarget, thirdTarget;
  };
  for (const Case& c : {Case{{0, 3}, {1, 3}, {1, 3}, {0, 4}}, Case{{3, 3}, {2, 3}, {2, 3}, {3, 4}},
                        Case{{2, 5}, {1, 5}, {1, 5}, {2, 4}}, Case{{2, 2}, {1, 2}, {1, 2}, {2, 3}}}) {
    SCOPED_TRACE(Cell(c.first));
    // Each case needs its own run, because the preference set by the case before would keep the
    // hand from starting.
    TutorialRun t;
    t.Drop(0, c.first);
    plat::Json report = t.Report();
    EXPECT_EQ(report["step"], 2);
    EXPECT_EQ(report["source"], "Tray_2");
    EXPECT_EQ(report["target"], Cell(c.secondTarget));
    t.Drop(1, c.second);
    report = t.Report();
    EXPECT_EQ(report["step"], 3);
    EXPECT_EQ(report["source"], "Tray_3");
    EXPECT_EQ(report["target"], Cell(c.thirdTarget));
    t.Drop(2, c.thirdTarget);
    EXPECT_EQ(t.Report()["hand"], false) << "the third release hides the hand";
  }
}

TEST(FirstTutorialTest, AReleaseThatPlacesNothingChangesNothing) {
  TutorialRun t;
  TrayBehavior& tray = testing::Tray(t.run.board(), 0);
  // These two asserts set the scene: the tray holds a pack, and that pack has no grid selected, so
  // the release has nowhere to place it.
  ASSERT_FALSE(tray.PackObjects.empty());
  ASSERT_FALSE(tray.PackObjects.front()->SelectGrid.Get());
  // Raised by hand without a drag. The report is read with no frame in between, so the handlers
  // must have run inside Raise.
  plat::EventBus::Raise(StopDragEvent{&tray});
  const plat::Json report = t.Report();
  EXPECT_EQ(report["step"], 1);
  EXPECT_EQ(report["target"], "Cell_1_4");
}

TEST(FirstTutorialTest, RunsOnlyOnLevel1OfAFreshInstall) {
  {
    // The folder must exist before the preference is written, and the run must not make its own,
    // or it would start from empty preferences and show the hand.
    plat::TemporaryDataFolder folder;
    plat::Preferences::SetInt(kFirstTutorialPreference, 1);
    TraySceneRun::Options options = testing::FixtureLevel(4, 6);
    options.ownDataFolder = false;
    TraySceneRun again(options);
    Seconds(again, 0.2f);
    const plat::Json report = plat::FindObjectOfType<FirstTutorial>()->Report();
    EXPECT_EQ(report["step"], 0);
    EXPECT_EQ(report["hand"], false);
  }
  TraySceneRun level2({.level = 2});
  Seconds(level2, 0.2f);
  EXPECT_EQ(plat::FindObjectOfType<FirstTutorial>()->Report()["step"], 0);
  // A level that shows no hand must not use up the one run, so the preference still reads as its
  // default of 0.
  EXPECT_EQ(plat::Preferences::GetInt(kFirstTutorialPreference, 0), 0);
}

TEST(TutorialObjectTest, ShownExactlyWhileTheTutorialStandsAtItsIndex) {
  TraySceneRun run({.level = 2});
  run.Frames(1);
  plat::Preferences::SetInt(kTutorialPreference, 2);
  plat::GameObject* object = run.world().CreateGameObject("Hint");
  auto* tutorial = run.world().CreateGameObject("Tutorial")->AddComponent<TutorialObject>();
  tutorial->indexTutorial = 2;
  tutorial->objectTutorial = object;
  // The index and object are assigned after AddComponent, so the component is told to redraw once
  // they are in place.
  tutorial->Redraw();
  EXPECT_TRUE(object->activeSelf());
  // Moves the stored index from 2 to 3; the object must hide at once, without another Redraw call
  // or a frame.
  GameManager::NextTutorial(2);
  EXPECT_FALSE(object->activeSelf());
  EXPECT_EQ(plat::Preferences::GetInt(kTutorialPreference, 0), 3);
}

}  // namespace
}  // namespace Qorv::Loftra
