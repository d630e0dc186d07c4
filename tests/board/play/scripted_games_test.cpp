// Levels played headless from tap scripts, as `tazzle --input FILE` plays
// them: the shipped win and loss, a tunnel's box tapped by its name, and the
// cups kept in order at every frame.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "board/level_manager.h"
#include "board/elements/box_coffee_behavior.h"
#include "board/elements/slot_bar.h"
#include "board/support/cup_ledger.h"
#include "board/support/level_scene_run.h"
#include "platform/input/input_script.h"
#include "platform/input/input_system.h"
#include "platform/input/scripted_input.h"
#include "platform/log/log.h"
#include "platform/time/time.h"

namespace Qorv::Tazzle::testing {
namespace {

// Plays levels 1, 5 and 6 headless from timed tap scripts and checks how each game ends or where
// its boxes land. Play feeds the script to the input system, steps the level frame by frame with
// the cup ledger checked after each step, and then counts wins and losses from the run's event
// dump. The tests read the final board state from the same run, which therefore has to outlive the
// call. A log capture opened before Play shows whether a tap was skipped.
constexpr double kFrame = 1.0 / 60.0;

plat::InputScript Script(const char* name) {
  return plat::LoadInputScript(std::filesystem::path(TAZZLE_SOURCE_DIR) / "data/inputs" / name);
}

struct Outcome {
  int completes = 0;
  int fails = 0;
  // Both times stay at -1 when the moment never came, which no real game time can equal.
  double failTime = -1;
  double restTime = -1;  // when the move counter last fell to 0 before the end
};

// Plays `script` on the run's level for `seconds`, checking the cups after every frame.
Outcome Play(LevelSceneRun& run, plat::InputScript script, float seconds) {
  // A script that fails to parse is reported with its first error, and the run goes on with
  // whatever events it holds.
  EXPECT_TRUE(script.ok()) << (script.ok() ? "" : script.errors.front());
  plat::InputSystem::Get().AddBackend(std::make_unique<plat::ScriptedInput>(std::move(script.events)));

  Outcome outcome;
  CupLedger ledger;
  int lastDirty = 0;
  // 12 s make 720 frames; a fraction of a frame is dropped.
  const auto frames = static_cast<int64_t>(seconds * 60.0f);
  for (int64_t frame = 0; frame < frames; ++frame) {
    run.Frames(1);
    const LevelManager& board = run.board();
    const std::string fault = ledger.Check(board);
    // Stops at the first fault, since later frames would most likely repeat it; the events up to
    // then are still counted below.
    if (!fault.empty()) {
      ADD_FAILURE() << "frame " << frame << ": " << fault;
      break;
    }
    // Catches the step from above 0 to 0 or less. Each later fall overwrites the time, so the last
    // one remains.
    if (lastDirty > 0 && board.DirtyCheck() <= 0 && outcome.fails == 0) outcome.restTime = plat::Time::time();
    lastDirty = board.DirtyCheck();
  }
  const nlohmann::json dump = run.Dump();
  for (const auto& e : dump["events"]) {
    if (e["name"] == "CompleteEvent") ++outcome.completes;
    if (e["name"] == "FailEvent") {
      ++outcome.fails;
      outcome.failTime = e["time"].get<double>();
    }
  }
  return outcome;
}

TEST(ScriptedGames, TheLevelOneScriptWinsOnceAndLeavesEveryCounterAtZero) {
  LevelSceneRun run({.level = 1});
  plat::LogCapture log;
  const Outcome outcome = Play(run, Script("level1-win.txt"), 12.0f);

  // A skipped tap would leave the script playing a different game from the one intended, so this
  // is checked before the result.
  EXPECT_FALSE(log.Contains("skipped")) << "every tap of the script finds its box";

  EXPECT_EQ(outcome.completes, 1);
  EXPECT_EQ(outcome.fails, 0);
  const LevelManager& board = run.board();
  // The end flag is set after a win as well as after a loss; the event counts tell the two apart.
  EXPECT_TRUE(LevelManager::IsEndGame());
  EXPECT_EQ(board.DirtyCheck(), 0);
  EXPECT_EQ(board.IsMoving, 0);
  EXPECT_EQ(LevelManager::countMove, 0);
  EXPECT_TRUE(board.queueBox.empty());
  EXPECT_EQ(board.currentCombo->Value(), 0) << "the combo has fallen back";
  EXPECT_EQ(board.CupsOnLine(), 0);
  EXPECT_TRUE(board.coffeeQueue.empty());
}

TEST(ScriptedGames, TheLevelFiveScriptLosesOnceASecondAfterEverythingCameToRest) {
  LevelSceneRun run({.level = 5});
  plat::LogCapture log;
  const Outcome outcome = Play(run, Script("level5-lose.txt"), 12.0f);

  EXPECT_FALSE(log.Contains("skipped"));
  std::vector<std::string> bar;
  for (const auto& slot : run.board().posSlot)
    if (const BoxCoffeeBehavior* box = slot ? slot->BoxCoffeeBehavior() : nullptr) bar.push_back(box->gameObject().name());
  // Compares the names in slot order. Five different boxes fill the whole bar, which is what
  // brings about the loss.
  EXPECT_EQ(bar, (std::vector<std::string>{"Box_3", "Box_6", "Box_8", "Box_10", "Box_4"}))
      << "the taps reach the boxes they name, in script order";

  EXPECT_EQ(outcome.fails, 1);
  EXPECT_EQ(outcome.completes, 0);
  // Rules out the -1 default before the difference is taken.
  ASSERT_GT(outcome.restTime, 0);
  // Both times fall on frame steps, so the gap may miss one second by a frame; 1.5 frames, or
  // 0.025 s, allow for that and for rounding.
  EXPECT_NEAR(outcome.failTime - outcome.restTime, 1.0, kFrame * 1.5);
  EXPECT_TRUE(LevelManager::IsEndGame());
}

TEST(ScriptedGames, ATunnelBoxIsTappedByItsNameOnceItIsOut) {
  // Level 6 places nine board boxes; its tunnel holds Box_10, Box_11 and Box_12, in release order.
  LevelSceneRun run({.level = 6});
  plat::LogCapture log;
  // Both taps come after input opens at 2 s, when Box_10 is out and Box_11 is still held. The
  // early tap on Box_11 must be dropped without taking a slot, so that Box_10 lands in the first
  // one.
  Play(run, plat::ParseInputScript("2.30 tap Box_11\n2.50 tap Box_10\n"), 3.0f);

  EXPECT_TRUE(log.Contains("tap Box_11 skipped")) << "the second box is still inside";
  const BoxCoffeeBehavior* first = run.board().posSlot.front()->BoxCoffeeBehavior();
  // Stops here if the slot is empty, as the lines below read through the pointer.
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(first->gameObject().name(), "Box_10");
  EXPECT_EQ(first->GetID(), 5) << "the tunnel's first record";
}

}  // namespace
}  // namespace Qorv::Tazzle::testing
