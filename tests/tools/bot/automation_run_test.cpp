// The bot's run over a range of levels, on a stand-in level scene that wins
// (or loses once) on its own.
#include "tools/bot/automation_run.h"

#include <gtest/gtest.h>

#include <vector>

#include "board/board_events.h"
#include "board/level_scene/mugvale_scene.h"
#include "board/ports/level_revive.h"
#include "platform/assets/asset_database.h"
#include "platform/assets/variable.h"
#include "platform/events/event_bus.h"
#include "platform/log/log.h"
#include "platform/scene/scene_graph.h"
#include "platform/storage/temporary_data_folder.h"
#include "platform/time/time.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/input_field.h"
#include "platform/world/world.h"
#include "tools/bot/automation.h"
#include "tools/bot/automation_panel.h"

namespace Qorv::Tazzle {
namespace {

// Levels played, by the shared current level at each scene load.
std::vector<int32_t> played;
// Levels lost once, before their win.
std::vector<int32_t> losing;

// Wins 3 s after the load (after the bot's 2 s wait); a losing level first
// fails at 2.5 s, which the bot revives through this HUD.
class StandInLevel final : public plat::Component, public ILevelRevive {
 public:
  // Only raises the event. The failed flag stays set, so a level fails at most once per load.
  void Revive() override { plat::EventBus::Raise(ReviveEvent{}); }

 protected:
  // The level is read once, as the scene loads, so the bot must have set the shared variable
  // before it loads the scene.
  void Awake() override {
    level_ = plat::AssetDatabase::GetOrCreate<plat::IntVariable>(kCurrentLevelAsset)->Value();
    played.push_back(level_);
  }
  void Update() override {
    elapsed_ += plat::Time::deltaTime();
    // The flag is set before the event is raised, so the failure is not raised again on the frames
    // after 2.5 s.
    if (!failed_ && elapsed_ > 2.5f && std::find(losing.begin(), losing.end(), level_) != losing.end()) {
      failed_ = true;
      plat::EventBus::Raise(FailEvent{});
    }
    // The clock runs on through a failure, and the win does not wait for the revive. A losing
    // level therefore takes as long as any other, which the total time checked in the two-pass
    // test relies on.
    if (!won_ && elapsed_ > 3) {
      won_ = true;
      plat::EventBus::Raise(CompleteEvent{});
    }
  }

 private:
  int32_t level_ = 0;
  float elapsed_ = 0;
  bool failed_ = false;
  bool won_ = false;
};

class AutomationRunTest : public ::testing::Test {
 protected:
  void SetUp() override {
    played.clear();
    losing.clear();
    // The world comes first: the scene must be registered in it before a bot can load that path.
    world = std::make_unique<plat::World>(plat::WorldConfig{});
    world->scenes().Register(kAutoPlayScenePath, [](plat::World& w, plat::Scene&) {
      w.CreateGameObject("Level")->AddComponent<StandInLevel>();
    });
    bot = CreateAutomation();
    levelChanges = plat::AssetDatabase::GetOrCreate<plat::IntVariable>(kCurrentLevelAsset)->AddListener(
        [this](const int32_t&) { ++changeEvents; });
  }
  // The listener is dropped before the world goes, so nothing that happens during teardown is
  // counted.
  void TearDown() override {
    levelChanges = {};
    world.reset();
  }

  // The bot's panel fades through its canvas group: 1 is fully visible, and the tests expect that
  // value again after a run.
  float PanelAlpha() const { return bot->GetComponent<plat::CanvasGroup>()->alpha(); }

  // Declared first and so destroyed last, after the world that runs in it.
  plat::TemporaryDataFolder folder;
  std::unique_ptr<plat::World> world;
  Automation* bot = nullptr;
  plat::Subscription levelChanges;
  int changeEvents = 0;
};

TEST_F(AutomationRunTest, TwoPassesOverThreeToFivePlaySixLevelsInOrderAndLogOneLineEach) {
  losing = {4};
  const auto result = RunAutomation(*world, *bot, {.range = {3, 5}, .passes = 2, .maxRevives = 100, .afterFrame = {}, .step = {}});
  EXPECT_TRUE(result.finished);
  EXPECT_EQ(played, (std::vector<int32_t>{3, 4, 5, 3, 4, 5}));
  EXPECT_EQ(result.log, "3,0\n4,1\n5,0\n3,0\n4,1\n5,0\n");
  EXPECT_EQ(changeEvents, 0) << "the current level is set without its change event";
  EXPECT_FLOAT_EQ(PanelAlpha(), 1);
  // Every level: 2 s, the load, 2 s, then the stand-in's win 3 s after its load.
  EXPECT_NEAR(plat::Time::time(), 6 * 5.0, 6 * 0.1);
}

TEST_F(AutomationRunTest, AnEndBelowTheStartOrNoPassPlaysNothing) {
  // Two ways to an empty run: from 5 to 3 holds no level, and zero passes skip a range that does.
  // Both count as finished, not as stuck.
  for (const auto& [range, passes] : {std::pair{AutomationRange{5, 3}, 1}, std::pair{AutomationRange{1, 3}, 0}}) {
    const auto result = RunAutomation(*world, *bot, {.range = range, .passes = passes, .maxRevives = 100, .afterFrame = {}, .step = {}});
    EXPECT_TRUE(result.finished);
    EXPECT_TRUE(played.empty());
    EXPECT_EQ(result.log, "");
    EXPECT_FLOAT_EQ(PanelAlpha(), 1) << "invisible for the run and visible again";
  }
}

TEST_F(AutomationRunTest, AFieldThatIsNoWholeNumberStopsTheRunWithALineNamingItAndShowsThePanel) {
  for (const auto& [field, name] : {std::pair{&Automation::loopCount, "loopCount"},
                                    std::pair{&Automation::levelStart, "levelStart"},
                                    std::pair{&Automation::levelEnd, "levelEnd"}}) {
    SCOPED_TRACE(name);
    // All three fields get a valid number first, so only the one under test, emptied next, can
    // stop the run.
    for (auto* f : {&bot->levelStart, &bot->levelEnd, &bot->loopCount}) (*f)->SetText("1");
    (bot->*field)->SetText("");
    plat::LogCapture log;
    bot->StartAutomation();
    EXPECT_FALSE(bot->IsRunning());
    EXPECT_EQ(log.Count(std::string(name) + " is not a whole number"), 1u);
    EXPECT_FLOAT_EQ(PanelAlpha(), 1);
  }
}

TEST_F(AutomationRunTest, ASecondStartDuringARunIsIgnoredWithOneLine) {
  for (auto* f : {&bot->levelStart, &bot->levelEnd, &bot->loopCount}) (*f)->SetText("1");
  bot->StartAutomation();
  // Opened after the first start, so the one line counted comes from the second.
  plat::LogCapture log;
  bot->StartAutomation();
  EXPECT_EQ(log.Count("a run is in progress"), 1u);
  while (bot->IsRunning()) world->Step();
  // The ignored start must not queue another run: level 1 is played once and logged once.
  EXPECT_EQ(played, std::vector<int32_t>{1});
  EXPECT_EQ(bot->logResult->text(), "1,0\n");
}

// Level 2 needs one revive and the limit is 0, so the run stops there. The log keeps the finished
// level 1 and has no line for level 2.
TEST_F(AutomationRunTest, ALevelOverTheReviveLimitStopsTheRunNamingIt) {
  losing = {2};
  const auto result = RunAutomation(*world, *bot, {.range = {1, 3}, .passes = 1, .maxRevives = 0, .afterFrame = {}, .step = {}});
  EXPECT_FALSE(result.finished);
  EXPECT_EQ(result.stuckLevel, 2);
  EXPECT_EQ(result.log, "1,0\n");
}

TEST_F(AutomationRunTest, ASecondBotDestroysItselfAndTheFirstKeepsRunningAcrossLoads) {
  // The call hands back the bot that survives, not the copy it has just made, so the pointer
  // equals the first bot.
  Automation* second = CreateAutomation();
  EXPECT_EQ(second, bot);
  const auto result = RunAutomation(*world, *bot, {.range = {1, 2}, .passes = 1, .maxRevives = 100, .afterFrame = {}, .step = {}});
  EXPECT_TRUE(result.finished);
  EXPECT_EQ(world->FindObjectsOfType<Automation>().size(), 1u);
}

// A single number serves as both ends, so "7" means 7 to 7. The refused texts lack a number, hold
// a letter, have a third part, or give a number too large for 32 bits.
TEST(AutomationRangeTest, RangesAreTwoWholeNumbersOrOne) {
  EXPECT_EQ(ParseAutomationRange("1-12")->last, 12);
  EXPECT_EQ(ParseAutomationRange("7")->first, 7);
  EXPECT_EQ(ParseAutomationRange("7")->last, 7);
  for (const char* bad : {"", "-", "1-", "a-3", "1-2-3", "99999999999-1"}) EXPECT_FALSE(ParseAutomationRange(bad)) << bad;
}

}  // namespace
}  // namespace Qorv::Tazzle
