// The level HUD over a hand-built board: combo texts, the win sequence and
// the hidden win control, the lose panel and the no-more-space popup, the
// booster hold on the lose check, the revive, and the booster bar.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "board/elements/box_coffee_behavior.h"
#include "board/elements/slot_bar.h"
#include "board/level_manager.h"
#include "meta/hud/combo_text.h"
#include "meta/support/hud_on_board.h"
#include "platform/events/event_bus.h"
#include "platform/localization/localization.h"
#include "platform/log/log.h"
#include "platform/scene/game_object.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/text.h"

namespace Qorv::Tazzle::testing {
namespace {

using VeltoEngine::UI::UIElement;

// A panel that is active under an inactive parent is not on screen, so both are needed.
bool Open(const UIElement& panel) { return panel.IsActive() && panel.gameObject().activeInHierarchy(); }

// The combo texts on screen, by their words (destroyed ones excluded).
std::vector<std::string> ComboWords(HudOnBoard& h) {
  std::vector<std::string> words;
  // The texts are read from the parent they are spawned under, in child order, so two left on
  // screen together would show up as two words.
  plat::Transform& parent = h.Object("Content/ComboTexts").transform();
  for (int i = 0; i < parent.childCount(); ++i) {
    const plat::GameObject& child = parent.GetChild(i)->gameObject();
    if (child.activeInHierarchy()) words.push_back(child.GetComponent<plat::Text>()->text());
  }
  return words;
}

TEST(HudCombo, ShowsATextFromTwoOnTheLastTemplateRepeatingAndReplacesThePrevious) {
  HudOnBoard h;
  struct Case {
    int32_t combo;
    std::vector<std::string> shown;
  };
  // The rows run on one HUD, so each text has to replace the one before it. The templates start at
  // a combo of 2: 2 takes the first, 3 the second, and 9 is past the end and takes the last.
  const Case cases[] = {
      {1, {}},
      {2, {"Good!"}},
      {3, {"Great!"}},
      {9, {"Amazing!"}},  // three templates: every combo past 4 takes the last
  };
  for (const Case& c : cases) {
    h.hud().currentCombo->SetValue(c.combo);
    h.b().Frame();  // a replaced text goes at the end of the frame
    EXPECT_EQ(ComboWords(h), c.shown) << "combo " << c.combo;
  }
  h.b().Run(ComboText::Lifetime() + 0.1f);
  EXPECT_TRUE(ComboWords(h).empty()) << "a combo text removes itself";
  // The HUD keeps a reference to the last text in order to replace it; once the text has removed
  // itself, that reference must read as empty.
  EXPECT_FALSE(h.hud().lastComboText);
}

TEST(HudWin, TheBannerAtCompletionThenTheWinPanelThreeSecondsLaterWithOneCompletionReport) {
  HudOnBoard h;
  plat::EventBus::Raise(CompleteEvent{});
  h.b().Frame();
  EXPECT_TRUE(Open(h.Panel("Content/LevelComplete")));
  EXPECT_FALSE(Open(h.Panel("Content/WinPanel")));
  // The two runs stop about 0.1 s before and 0.1 s after the banner's time, so the change of
  // panels is caught between them.
  h.b().Run(HUDManager::kWinBannerSeconds - 0.1f);
  EXPECT_FALSE(Open(h.Panel("Content/WinPanel")));
  h.b().Run(0.2f);
  EXPECT_FALSE(h.Panel("Content/LevelComplete").IsActive());
  EXPECT_TRUE(Open(h.Panel("Content/WinPanel")));
  // Nothing took the events earlier, so this counts the reports of the whole sequence, from the
  // completion to the win panel.
  EXPECT_EQ(h.Count("result=win", h.TakeEvents()), 1);
}

TEST(HudWin, NineHiddenTapsDoNothingTheTenthStartsTheWinSequence) {
  HudOnBoard h;
  plat::LogCapture log;
  for (int tap = 1; tap <= 9; ++tap) h.Click("Content/HiddenWin");
  h.b().Frame();
  EXPECT_FALSE(Open(h.Panel("Content/LevelComplete")));
  EXPECT_FALSE(log.Contains("WinCheat"));
  h.Click("Content/HiddenWin");
  h.b().Frame();
  EXPECT_TRUE(Open(h.Panel("Content/LevelComplete")));
  // The line is logged once, on the tenth tap and not on each one.
  EXPECT_EQ(log.Count("WinCheat"), 1u);
}

TEST(HudLose, AFailOpensTheLosePanelAndGivingUpFromThePopupReportsTheLoss) {
  HudOnBoard h;
  plat::EventBus::Raise(FailEvent{});
  h.b().Frame();
  EXPECT_TRUE(Open(h.Panel("Content/PanelLose")));
  // Closed again, so that a lose panel found open at the end can only have been opened by giving
  // up.
  h.Panel("Content/PanelLose").Close(true);

  h.hud().ShowLose();
  EXPECT_FALSE(h.Panel("Content/NoMoreSpace").IsActive()) << "one frame later";
  h.b().Frame();
  EXPECT_TRUE(Open(h.Panel("Content/NoMoreSpace")));
  // Removes the reports of the first fail, so the single loss counted below is the one from the
  // popup.
  h.TakeEvents();
  h.Click("Content/NoMoreSpace/GiveUp");
  h.b().Run(0.5f);
  EXPECT_FALSE(h.Panel("Content/NoMoreSpace").IsActive());
  EXPECT_TRUE(Open(h.Panel("Content/PanelLose")));
  EXPECT_EQ(h.Count("result=lose", h.TakeEvents()), 1);
}

// A bar full of boxes that cannot take the front cup: the lose check ends the
// level 1 s after the last move.
void FillBarAgainstTheFrontCup(HudOnBoard& h) {
  // Each box holds one cup of colour 1 and has free places, so it is the colour alone that keeps
  // the front cup, a 2, from going in.
  for (int slot = 0; slot < 5; ++slot) h.b().PutOnBar(slot, 1, kFourPlaces, 1);
  h.b().SetLine({2, 2});
  h.b().Release();
}

TEST(HudBooster, AUsePostponesTheLoseCheckToOneSecondAfterTheHoldAndClosesThePopup) {
  HudOnBoard h;
  FillBarAgainstTheFrontCup(h);
  // Raising the check and dropping it again stands for a move that has just ended, which starts
  // the 1 s wait.
  h.board().SetDirtyCheck(1);
  h.board().SetDirtyCheck(0);  // the lose check is armed: it would end the level at 1 s
  h.hud().ShowLose();
  // Half of that second passes, enough for the popup to open but not for the level to end.
  h.b().Run(0.5f);
  ASSERT_TRUE(Open(h.Panel("Content/NoMoreSpace")));
  const double used = h.b().world().time().time;
  plat::EventBus::Raise(UseBoosterEvent{.boosterType = BoosterType::REFRES_BOX});
  // No frame has run since the event, so the popup closes and the hold is taken while the event is
  // being raised.
  EXPECT_FALSE(h.Panel("Content/NoMoreSpace").IsActive());
  EXPECT_EQ(h.board().DirtyCheck(), 1);

  // Covers the hold, the 1 s wait that starts anew after it, and 0.2 s to spare.
  h.b().Run(HUDManager::kBoosterHoldSeconds + 1.2f);
  const std::vector<double> fails = h.b().TimesOf("FailEvent");
  // The check armed before the use would have fired 0.5 s after it. A single fail, at the later
  // time, shows that it was put off and not merely repeated.
  ASSERT_EQ(fails.size(), 1u);
  EXPECT_NEAR(fails[0] - used, HUDManager::kBoosterHoldSeconds + 1.0, 0.05) << "1 s after the hold ends";
  EXPECT_EQ(h.board().DirtyCheck(), 0);
}

TEST(HudBooster, TheHoldOfAUseEndsWithTheBoardItWasTakenOn) {
  HudOnBoard h;
  h.b().Release();
  plat::EventBus::Raise(UseBoosterEvent{.boosterType = BoosterType::REFRES_BOX});
  EXPECT_FALSE(LevelManager::IsEndGame());
  // The board goes while the hold is still waiting to be released. The release comes later and
  // must look for the board again instead of using the one it started with.
  plat::Destroy(&h.board().gameObject());
  h.b().Run(HUDManager::kBoosterHoldSeconds + 0.2f);  // the release finds no board and does nothing
  SUCCEED();
}

TEST(HudBooster, EachButtonRaisesItsUseAndOnlyTheButtonOfThatTypeActsAndReports) {
  // A new HUD for each type, so that the counts start from nothing.
  for (BoosterType type : kBoosterTypes) {
    HudOnBoard h;
    h.b().Release();
    // The bar only appears with a frame of a running level, and its buttons can be clicked only
    // then.
    h.b().Frame();
    std::vector<BoosterType> raised;
    auto token = plat::EventBus::Listen<UseBoosterEvent>([&](const UseBoosterEvent& e) { raised.push_back(e.boosterType); });
    const std::string name(BoosterTypeName(type));
    h.Click("Content/TopLayer/BoosterBar/Booster_" + name);
    EXPECT_EQ(raised, std::vector<BoosterType>{type});
    const auto events = h.TakeEvents();
    // One report in all, and the next check shows that it names the clicked type, so the other
    // buttons stayed silent.
    EXPECT_EQ(h.Count("booster_track", events), 1) << name;
    EXPECT_EQ(h.Count("booster_name=" + name, events), 1) << name;
  }
}

TEST(HudBooster, TheBarIsPressedOnlyWhileTheLevelRuns) {
  HudOnBoard h;
  LevelManager::SetIsEndGame(true);
  h.b().Frame();
  EXPECT_FALSE(h.Object("Content/TopLayer").activeSelf());
  // Releasing the board also clears the end-of-game flag, which is what brings the bar back on the
  // next frame.
  h.b().Release();
  h.b().Frame();
  EXPECT_TRUE(h.Object("Content/TopLayer").activeSelf());
}

TEST(HudBooster, PopupEventsWithoutTheirPopupsLogTheirType) {
  HudOnBoard h;
  plat::LogCapture log;
  plat::EventBus::Raise(BuyBoosterEvent{.boosterType = BoosterType::CLEAR});
  plat::EventBus::Raise(ClaimBoosterEvent{.boosterType = BoosterType::MEGA_CLEAR});
  h.b().Frame();
  EXPECT_TRUE(log.Contains("CLEAR"));
  // The line logged for a claim has extra letters after the type, and they are matched as they
  // stand.
  EXPECT_TRUE(log.Contains("MEGA_CLEARAAAA"));
}

TEST(HudBooster, ButtonsShowTheBoostersLocalizedNames) {
  ASSERT_TRUE(plat::Localization::Load(std::filesystem::path(TAZZLE_SOURCE_DIR) / "data/localization"));
  // The locale is global, so the earlier choice is kept here and put back at the end.
  const int previous = plat::Localization::SelectedIndex();
  HudOnBoard h;
  auto name = [&h] { return h.Object("Content/TopLayer/BoosterBar/Booster_CLEAR/Name").GetComponent<plat::Text>()->text(); };
  plat::Localization::SelectLocale(plat::Localization::IndexOf("en"));
  // The names on the buttons are checked a frame after the locale changes.
  h.b().Frame();
  EXPECT_EQ(name(), "Clear");
  plat::Localization::SelectLocale(plat::Localization::IndexOf("vi"));
  h.b().Frame();
  EXPECT_EQ(name(), "Dọn cốc");
  plat::Localization::SelectLocale(previous);
}

// ---- Revive

TEST(HudRevive, OpensOnlyTheFirstLockedSlotInBarOrderAndReportsTheKindItIsGiven) {
  HudOnBoard h(8, 5, {3, 4});
  // The lose panel is opened first, so that the revive has something to close; its reports are
  // then dropped to leave only those of the revive.
  plat::EventBus::Raise(FailEvent{});
  h.b().Frame();
  h.TakeEvents();

  // Without an argument the revive is reported as one paid for by an ad.
  h.hud().Revive();
  EXPECT_FALSE(h.b().Bar(3).IsLock);
  EXPECT_TRUE(h.b().Bar(4).IsLock);
  EXPECT_EQ(h.b().Count("ReviveEvent"), 1);
  auto events = h.TakeEvents();
  EXPECT_EQ(h.Count("revive_type=ADS", events), 1);
  h.b().Run(0.5f);
  EXPECT_FALSE(h.Panel("Content/PanelLose").IsActive());

  // Slot 3 is already open, so the second revive moves on to slot 4, and its report carries only
  // the kind it was given.
  h.hud().Revive(HUDManager::ReviveKind::Cash);
  EXPECT_FALSE(h.b().Bar(4).IsLock);
  events = h.TakeEvents();
  EXPECT_EQ(h.Count("revive_type=Cash", events), 1);
  EXPECT_EQ(h.Count("revive_type=ADS", events), 0);
}

TEST(HudRevive, WithNoLockedSlotOnlyDealsTheLineAgainTheBarsWantsFirst) {
  HudOnBoard h(4, 3);
  // Three of its four places are filled.
  h.b().PutOnBar(0, 3, kFourPlaces, 3);  // wants one cup of colour 3
  h.b().SetLine({1, 2});
  h.b().SetReserve({4, 3});
  h.b().Release();
  h.hud().Revive();
  for (int slot = 0; slot < 3; ++slot) EXPECT_FALSE(h.b().Bar(slot).IsLock);
  // The 3 that the box wants comes out of the reserve to the front. The rest of the reserve and
  // the old line follow, so the line holds the same four cups, none lost or doubled.
  EXPECT_EQ(h.b().LineColours(), (std::vector<int32_t>{3, 4, 1, 2}));
}

TEST(HudRevive, TheTopBarIsBackTheFrameAfterARevive) {
  HudOnBoard h(8, 5, {4});
  // Ends the level by hand, so that the bar is hidden for the revive to bring back.
  LevelManager::SetIsEndGame(true);
  h.b().Frame();
  ASSERT_FALSE(h.Object("Content/TopLayer").activeSelf());
  h.hud().Revive();
  h.b().Frame();
  EXPECT_TRUE(h.Object("Content/TopLayer").activeSelf());
}

TEST(HudLevel, TheLabelFollowsTheCurrentLevelAndHideUIFadesTheHud) {
  HudOnBoard h;
  h.hud().currentLevel->SetValue(7);
  // Read without running a frame: the label follows the variable's change at once.
  EXPECT_EQ(h.Object("Content/TopLayer/LevelText").GetComponent<plat::Text>()->text(), "LEVEL 7");
  const auto alpha = [&h] { return h.Object("Content").GetComponent<plat::CanvasGroup>()->alpha(); };
  EXPECT_EQ(alpha(), 1.0f) << "HideUI starts true: visible";
  // Despite its name, false hides the HUD and true shows it. The alpha changes at once, with no
  // frame between.
  h.hud().hideUI->SetValue(false);
  EXPECT_EQ(alpha(), 0.0f);
  h.hud().hideUI->SetValue(true);
  EXPECT_EQ(alpha(), 1.0f);
}

}  // namespace
}  // namespace Qorv::Tazzle::testing
