// Every sample level played to its end through the engine's input by a tap
// policy that knows only what a player sees: each ends in exactly one win or
// one loss within a bounded number of frames, with the cups kept in order at
// every frame, and the levels the policy is known to win, among them a tunnel
// level and a chain tunnel level, are won.
#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

#include "board/board_pointer.h"
#include "board/level_manager.h"
#include "board/support/cup_ledger.h"
#include "board/support/hand_built_board.h"
#include "board/support/level_scene_run.h"
#include "board/support/tap_policy.h"
#include "platform/time/time.h"

namespace Qorv::Tazzle::testing {
namespace {

constexpr int64_t kFrameBound = 60 * 600;  // ten minutes of play
constexpr int64_t kStartFrames = 180;     // input is released 2 s in
constexpr float kTapSpacing = 0.25f;

// The sample levels: as many as the shipped level table holds.
int32_t SampleLevelCount() {
  std::ifstream in(ShippedLevelData() / "levels.json");
  const nlohmann::json table = nlohmann::json::parse(in, nullptr, false);
  return table.is_object() && table.contains("levels") ? static_cast<int32_t>(table["levels"].size()) : 0;
}

struct Outcome {
  int completes = 0;
  int fails = 0;
  double seconds = 0;
};

Outcome PlayWithThePolicy(int32_t level) {
  LevelSceneRun run({.level = level});
  CupLedger ledger;
  double lastTap = 0;
  int64_t frame = 0;
  for (; frame < kFrameBound; ++frame) {
    run.Frames(1);
    const LevelManager& board = run.board();
    const std::string fault = ledger.Check(board);
    if (!fault.empty()) {
      ADD_FAILURE() << "level " << level << ", frame " << frame << ": " << fault;
      break;
    }
    if (board.IsComplete() || (LevelManager::IsEndGame() && frame > kStartFrames)) break;
    if (LevelManager::IsEndGame() || plat::Time::time() - lastTap < kTapSpacing) continue;
    if (auto point = ChooseTap(Look(board))) {
      PushTap(*point);
      lastTap = plat::Time::time();
    }
  }
  // A little longer: nothing more may happen once the level has ended.
  run.Frames(kStartFrames);

  Outcome outcome{.seconds = static_cast<double>(frame) / 60.0};
  const nlohmann::json dump = run.Dump();
  for (const auto& e : dump["events"]) {
    outcome.completes += e["name"] == "CompleteEvent";
    outcome.fails += e["name"] == "FailEvent";
  }
  return outcome;
}

// Levels the policy wins with each of the twelve seeds tried, not only this
// one: the first six (level 6 has a tunnel) and level 10 (a chain tunnel).
// From level 7 on, as many colours or more may be live at once as the bar has
// open slots, and the policy wins the other levels with some seeds at most.
bool PolicyWins(int32_t level) { return level <= 6 || level == 10; }

class PlayToTheEnd : public ::testing::TestWithParam<int32_t> {};

TEST_P(PlayToTheEnd, EndsInOneWinOrOneLoss) {
  const int32_t level = GetParam();
  const Outcome outcome = PlayWithThePolicy(level);
  const bool won = outcome.completes == 1 && outcome.fails == 0;
  const char* result = won ? "win" : outcome.fails == 1 && outcome.completes == 0 ? "fail" : "no end";
  std::printf("level %d: %s after %.1f s\n", level, result, outcome.seconds);
  RecordProperty("result", result);
  EXPECT_EQ(outcome.completes + outcome.fails, 1)
      << "level " << level << " ended " << outcome.completes << " time(s) in a win and " << outcome.fails
      << " in a loss within " << kFrameBound << " frames";
  if (PolicyWins(level)) {
    EXPECT_TRUE(won) << "level " << level << " is won by the policy";
  }
}

INSTANTIATE_TEST_SUITE_P(SampleLevels, PlayToTheEnd, ::testing::Range(1, SampleLevelCount() + 1),
                         [](const ::testing::TestParamInfo<int32_t>& info) {
                           return "Level" + std::to_string(info.param);
                         });

}  // namespace
}  // namespace Qorv::Tazzle::testing
