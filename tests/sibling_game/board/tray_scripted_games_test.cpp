// Tray levels played headless from drag scripts, as `tazzle --input FILE`
// plays them: the shipped scripts end with exactly their events and keep the
// board consistent at every frame; every sample level played by a drag
// policy ends with one win or one loss.
#include <gtest/gtest.h>

#include <cctype>
#include <filesystem>
#include <iostream>
#include <set>
#include <memory>
#include <string>

#include "platform/input/input_script.h"
#include "platform/input/input_system.h"
#include "platform/input/scripted_input.h"
#include "platform/log/log.h"
#include "sibling_game/board/level_manager.h"
#include "sibling_game/elements/pack_object.h"
#include "sibling_game/level_data/level_container.h"
#include "sibling_game/level_data/tray_data_loader.h"
#include "sibling_game/support/tray_drag_driver.h"
#include "sibling_game/support/tray_drag_policy.h"

namespace Qorv::Loftra::testing {
namespace {

plat::InputScript Script(const char* name) {
  return plat::LoadInputScript(std::filesystem::path(TAZZLE_SOURCE_DIR) / "data/inputs" / name);
}

// Plays the script for `seconds`, checking the board after every frame; the final dump.
nlohmann::json Play(TraySceneRun& run, plat::InputScript script, float seconds) {
  EXPECT_TRUE(script.ok()) << (script.ok() ? "" : script.errors.front());
  plat::InputSystem::Get().AddBackend(std::make_unique<plat::ScriptedInput>(std::move(script.events)));
  const auto frames = static_cast<int64_t>(seconds * 60);
  for (int64_t frame = 0; frame < frames; ++frame) {
    run.Frames(1);
    const std::string fault = BoardFault(run.board());
    if (!fault.empty()) {
      ADD_FAILURE() << "frame " << frame << ": " << fault;
      break;
    }
  }
  return run.Dump();
}

void ExpectAtRest(const LevelManager& board) {
  EXPECT_EQ(board.DirtyCheckSave(), 0);
  for (const PackObject* pack : plat::FindObjectsOfType<PackObject>()) {
    EXPECT_TRUE(pack->tweenObject.empty()) << pack->gameObject().name();
  }
}

struct Shipped {
  const char* script;
  int32_t level;
  float seconds;
  int32_t completes, fails, boosters;
};

class ShippedTrayScript : public ::testing::TestWithParam<Shipped> {};

TEST_P(ShippedTrayScript, EndsWithExactlyItsEvents) {
  const Shipped& s = GetParam();
  TraySceneRun run({.level = s.level, .seed = 1});
  plat::LogCapture log;
  const nlohmann::json dump = Play(run, Script(s.script), s.seconds);
  EXPECT_FALSE(log.Contains("skipped")) << "every line finds its objects";
  EXPECT_FALSE(log.Contains("did not reach")) << "every drag reaches its cell";
  EXPECT_EQ(CountEvents(dump, "CompleteEvent"), s.completes);
  EXPECT_EQ(CountEvents(dump, "FailEvent"), s.fails);
  EXPECT_EQ(CountEvents(dump, "UseBoosterEvent"), s.boosters);
  EXPECT_TRUE(run.board().IsEndGame() || s.completes + s.fails == 0);
  ExpectAtRest(run.board());
}

INSTANTIATE_TEST_SUITE_P(Scripts, ShippedTrayScript,
                         ::testing::Values(Shipped{"tray-level1-win.txt", 1, 30, 1, 0, 0},
                                           Shipped{"tray-level10-lose.txt", 10, 30, 0, 1, 0},
                                           Shipped{"tray-boosters.txt", 10, 30, 0, 0, 4}),
                         [](const auto& info) {
                           std::string name = info.param.script;
                           std::erase_if(name, [](char c) { return !std::isalnum(static_cast<unsigned char>(c)); });
                           return name;
                         });

TEST(TrayScriptedGames, TheBoosterScriptUsesEachBoosterOnce) {
  TraySceneRun run({.level = 10, .seed = 1});
  const nlohmann::json dump = Play(run, Script("tray-boosters.txt"), 30);
  std::set<int> types;
  for (const auto& e : dump["events"])
    if (e["name"] == "UseBoosterEvent") types.insert(e["fields"]["boosterType"].get<int>());
  EXPECT_EQ(types, (std::set<int>{0, 1, 2, 3}));
}

// Plays the level by the policy until it ends or `maxMoves` drags are made;
// a level still running after `seekingMoves` (a goal the policy does not aim
// at, such as grass) is finished by first-fit drags, which fill the board.
nlohmann::json PlayByPolicy(int32_t level, int seekingMoves, int maxMoves) {
  TraySceneRun run({.level = level, .seed = 1});
  Seconds(run, 1);
  for (int move = 0; move < maxMoves && !run.board().IsEndGame(); ++move) {
    const auto drag = NextDrag(run.Dump(), move < seekingMoves);
    if (!drag) {
      Seconds(run, 1.5f);  // nothing fits: the lose check follows at rest
      // From level 8 the loss first offers a booster, which the policy declines.
      if (run.world().Find("NoSpaceGiveUp")) {
        PlayScript("0.0 tap NoSpaceGiveUp\n");
        Seconds(run, 0.5f);
      }
      continue;
    }
    PlayScript("0.0 " + *drag + " 0.4\n");
    Seconds(run, 0.5f);
    // On to the next move once the board is at rest.
    for (int frame = 0; frame < 600 && run.board().DirtyCheckSave() > 0; ++frame) run.Frames(1);
    Seconds(run, 0.2f);
  }
  Seconds(run, 3);
  return run.Dump();
}

TEST(TrayScriptedGames, EverySampleLevelPlayedByThePolicyEndsAtMostOnce) {
  std::string wins, unfinished;
  const auto levels = static_cast<int32_t>(LoadTrayData(ShippedData()).levelTable->levels.size());
  for (int32_t level = 1; level <= levels; ++level) {
    plat::LogCapture log;
    const nlohmann::json dump = PlayByPolicy(level, 150, 300);
    const int32_t completes = CountEvents(dump, "CompleteEvent"), fails = CountEvents(dump, "FailEvent");
    EXPECT_LE(completes + fails, 1) << "level " << level;
    EXPECT_EQ(completes + fails == 1, dump["IsEndGame"].get<bool>()) << "level " << level;
    EXPECT_EQ(dump["DirtyCheckSave"], 0) << "level " << level;
    if (completes == 1) wins += " " + std::to_string(level);
    // A goal the policy never aims at (grass) can keep a level going while its clears keep the board open.
    if (completes + fails == 0) unfinished += " " + std::to_string(level);
  }
  std::cout << "Levels won by the policy with seed 1:" << wins << "; still going after 300 drags:" << unfinished
            << std::endl;
}

}  // namespace
}  // namespace Qorv::Loftra::testing
