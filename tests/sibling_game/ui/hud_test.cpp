// The tray puzzle's level HUD on a played level: the score bar, the stage
// markers and bar, one redraw a frame, the loss paths with the
// no-more-space offer, the ad break, the win routine's timing, retry, and
// the level settings panel's retry and home, which are the HUD's own.
#include "sibling_game/ui/hud_manager.h"

#include <gtest/gtest.h>

#include <vector>

#include "framework/ui/ui_element.h"
#include "meta/settings/panel_setting.h"
#include "meta/settings/shell_ports.h"
#include "platform/events/event_bus.h"
#include "platform/scene/game_object.h"
#include "platform/storage/preferences.h"
#include "platform/ui/button.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/slider.h"
#include "platform/ui/text.h"
#include "sibling_game/board/level_manager.h"
#include "sibling_game/board/tray_board_events.h"
#include "sibling_game/manager/tray_start.h"
#include "sibling_game/save/table_save.h"
#include "sibling_game/support/tray_scene_run.h"
#include "sibling_game/ui/stage_ui.h"

namespace Qorv::Loftra {
namespace {

using testing::TraySceneRun;

// An element counts as shown only if the reference is set, its object is active and the element
// itself reports active. A null reference counts as hidden.
bool Shown(const plat::Ref<VeltoEngine::UI::UIElement>& element) {
  const VeltoEngine::UI::UIElement* panel = element.Get();
  return panel && panel->gameObject().activeSelf() && panel->IsActive();
}

TraySceneRun::Options Level(int32_t level) {
  TraySceneRun::Options options;
  options.level = level;
  return options;
}

// Inactive markers are skipped, because the HUD keeps its markers for reuse and the list can be
// longer than the level's number of stages.
std::vector<int32_t> MarkerStates(const HUDManager& hud) {
  std::vector<int32_t> states;
  for (const auto& ref : hud.ToggleStages)
    if (const StageUI* marker = ref.Get(); marker && marker->gameObject().activeSelf()) states.push_back(marker->State());
  return states;
}

HUDManager& Hud() { return *HUDManager::InstanceRaw(); }

TEST(TrayHudTest, BonusButtonFromScore100) {
  TraySceneRun run;
  run.Frames(2);
  // 99 and 100 sit on either side of the limit. The bar is the score over 100, so 99 gives 0.99
  // and a label of "99%", and Raise alone must bring all three up to date.
  for (const auto& [score, interactable] : {std::pair{99, false}, std::pair{100, true}}) {
    SCOPED_TRACE(score);
    run.record().MutableValue().score = score;
    run.record().Raise();
    EXPECT_EQ(Hud().scoreObject.Get()->interactable(), interactable);
    EXPECT_FLOAT_EQ(Hud().progressScore.Get()->value(), static_cast<float>(score) / 100);
    EXPECT_EQ(Hud().scorePercent.Get()->text(), std::to_string(score) + "%");
  }
}

TEST(TrayHudTest, StageMarkersAndBar) {
  {
    SCOPED_TRACE("three stages at stage 1");
    TraySceneRun run(Level(9));
    run.Frames(2);
    // The stage index counts from 0, so index 1 of three stages lies halfway: 1 / (3 - 1) = 0.5.
    // In the marker list 2 is a stage already passed, 1 the current one and 0 one still ahead.
    TableInfoVariable::Instance()->MutableValue().currentStage = 1;
    Hud().UpdateView();
    EXPECT_FLOAT_EQ(Hud().progressRequire.Get()->value(), 0.5f);
    EXPECT_EQ(MarkerStates(Hud()), (std::vector<int32_t>{2, 1, 0}));
    const size_t made = Hud().ToggleStages.size();
    Hud().UpdateView();
    EXPECT_EQ(Hud().ToggleStages.size(), made) << "markers are reused";
  }
  {
    SCOPED_TRACE("one stage");
    TraySceneRun run(Level(1));
    run.Frames(2);
    // With a single stage that division would be 0 / 0, so this case needs its own result: an
    // empty bar, one current marker and a marker row of zero width.
    EXPECT_FLOAT_EQ(Hud().progressRequire.Get()->value(), 0);
    EXPECT_EQ(MarkerStates(Hud()), std::vector<int32_t>{1});
    EXPECT_EQ(plat::RectTransform::Of(Hud().parentStageToggle.Get()->transform()).sizeDelta().x, 0);
  }
}

TEST(TrayHudTest, ManyCountsInAFrameRedrawOnce) {
  TraySceneRun run;
  run.Frames(2);
  // Taken after the first two frames, so the redraws of the level's start are not counted.
  const int32_t before = Hud().redraws;
  // Despite its name, the call only sets markUpdate. The next frame redraws once for all ten calls
  // and clears the mark, and the three frames after it add nothing.
  for (int i = 0; i < 10; ++i) HUDManager::UpdateViewImmediately();
  EXPECT_TRUE(Hud().markUpdate);
  run.Frames(1);
  EXPECT_EQ(Hud().redraws, before + 1);
  EXPECT_FALSE(Hud().markUpdate);
  run.Frames(3);
  EXPECT_EQ(Hud().redraws, before + 1);
}

TEST(TrayHudTest, LossesBelowAndFromLevel8) {
  {
    SCOPED_TRACE("level 7: the lose panel");
    TraySceneRun run(Level(7));
    run.Frames(2);
    run.board().FailedLevel();
    EXPECT_TRUE(Shown(Hud().popupLose));
    EXPECT_TRUE(TableInfoVariable::Instance()->Value().table.empty()) << "a lost board is not resumed";
  }
  TraySceneRun run(Level(8));
  run.Frames(2);
  int offers = 0;
  // The event carries true when the offer opens, and only those raises are counted. The returned
  // handle is held in a local until the test ends.
  const auto counting = Hud().noMoreSpaceEvent->AddListener([&](const bool& open) { offers += open ? 1 : 0; });
  run.board().FailedLevel();
  EXPECT_EQ(offers, 1);
  EXPECT_FALSE(Shown(Hud().popupLose));
  EXPECT_FALSE(run.board().IsEndGame()) << "the board plays on during the offer";
  EXPECT_TRUE(Hud().IsNoMoreSpace());
  run.board().FailedLevel();
  EXPECT_EQ(offers, 1) << "a second loss during the offer raises nothing";

  plat::EventBus::Raise(UseBoosterEvent{});
  EXPECT_FALSE(Hud().IsNoMoreSpace()) << "a booster ends the offer";
  run.board().FailedLevel();
  EXPECT_EQ(offers, 2) << "a loss after the booster opens the offer again";

  // Turning the offer down ends the level for good: now the lose panel opens and the board stops,
  // neither of which the loss itself did.
  Hud().ProcessBooster(false);
  EXPECT_TRUE(Shown(Hud().popupLose));
  EXPECT_TRUE(run.board().IsEndGame());
}

TEST(TrayHudTest, AdBreakFromTheRemoteLevelAtStageIndex2) {
  // Levels 12 and 9 lie on either side of the level from which ad breaks start. The stage text
  // must appear in both.
  for (const auto& [level, shown] : {std::pair{12, true}, std::pair{9, false}}) {
    SCOPED_TRACE(level);
    TraySceneRun run(Level(level));
    run.Frames(2);
    Hud().currentStageIndex->SetRawValue(2);
    plat::EventBus::Raise(NextStageEvent{});
    EXPECT_TRUE(Shown(Hud().textCompleteStage));
    EXPECT_EQ(Shown(Hud().adsBreak), shown);
    // 1.9 s and then 2.1 s after the event bracket the 2 s delay. On level 9 the notice was never
    // open, so it stays hidden throughout.
    run.Seconds(1.9f);
    EXPECT_EQ(Shown(Hud().adsBreak), shown) << "the interstitial is asked for 2 s later";
    run.Seconds(0.2f);
    EXPECT_FALSE(Shown(Hud().adsBreak)) << "its completion closes the notice";
  }
}

TEST(TrayHudTest, WinRoutineTiming) {
  TraySceneRun run;
  run.Frames(2);
  Hud().ShowWinManual();
  // The checks fall at 2.9, 3.1, 4.9 and 5.1 s. The win text therefore appears at about 3 s, and
  // about 2 s later it gives way to the win popup.
  run.Seconds(2.9f);
  EXPECT_FALSE(Shown(Hud().winText));
  run.Seconds(0.2f);
  EXPECT_TRUE(Shown(Hud().winText));
  run.Seconds(1.8f);
  EXPECT_FALSE(Shown(Hud().popupWin));
  run.Seconds(0.2f);
  EXPECT_FALSE(Shown(Hud().winText));
  EXPECT_TRUE(Shown(Hud().popupWin));
}

TEST(TrayHudTest, RetryWithAndWithoutHearts) {
  {
    SCOPED_TRACE("hearts left: one spent, the level restarts");
    TraySceneRun run(Level(2));
    run.Frames(2);
    Hud().TryAgain(true);
    EXPECT_EQ(run.record().Value().heartCount, 4);
    // The default of -1 would show that nothing was written, so 1 here and 0 in the case without
    // hearts are both values the retry stored.
    EXPECT_EQ(plat::Preferences::GetInt("PaidMatch", -1), 1);
    EXPECT_FALSE(run.board().enabled());
    EXPECT_TRUE(TableInfoVariable::Instance()->Value().currentRequire.empty());
  }
  TraySceneRun run(Level(2));
  run.Frames(2);
  // The retry without hearts leads to the menu scene, so the scenes have to be registered before
  // TryAgain is called.
  RegisterTrayScenes(run.world());
  run.record().MutableValue().heartCount = 0;
  Hud().TryAgain(true);
  EXPECT_EQ(plat::Preferences::GetInt("PaidMatch", -1), 0) << "no hearts: the level is left";
  EXPECT_EQ(run.record().Value().heartCount, 0);
  run.Frames(3);
  EXPECT_NE(run.world().scenes().GetSceneByName("Menu"), nullptr);
}

TEST(TrayHudTest, TheSettingsPanelsRetryPaysAHeartAndItsHomeGoesBackHomeKeepingTheBoard) {
  for (const bool home : {false, true}) {
    SCOPED_TRACE(home ? "home" : "retry");
    TraySceneRun run(Level(2));
    run.Frames(2);
    RegisterTrayScenes(run.world());
    // The settings panel reaches the HUD through this port, so it must resolve to this run's HUD.
    // The cast matters because a base class pointer can differ in address from the HUD's own.
    ASSERT_EQ(Tazzle::FindPort<Tazzle::ILevelHudActions>(), static_cast<Tazzle::ILevelHudActions*>(&Hud()));
    auto* settings = Hud().gameObject().GetComponentInChildren<Tazzle::PanelSetting>(true);
    ASSERT_NE(settings, nullptr);
    home ? settings->ExitGame() : settings->Retry();
    // The default record has 5 hearts: going home costs none, a retry leaves 4.
    EXPECT_EQ(run.record().Value().heartCount, home ? 5 : 4);
    EXPECT_EQ(plat::Preferences::GetInt("PaidMatch", -1), 1);
    EXPECT_EQ(!TableInfoVariable::Instance()->Value().table.empty(), home) << "back home keeps the saved board";
    run.Frames(3);
    // The menu must be loaded after going home, and must not be after a retry, which stays in the
    // level.
    EXPECT_EQ(run.world().scenes().GetSceneByName("Menu") != nullptr, home);
  }
}

}  // namespace
}  // namespace Qorv::Loftra
