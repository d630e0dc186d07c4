// Every sample level played to its end with the level HUD: the board tests'
// tap policy plus one tap on each booster button, through the engine's
// input, at fixed times after input is released. Each level ends in exactly
// one win or one loss within a bounded number of frames, with the cups kept
// in order at every frame.
#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

#include "board/level_manager.h"
#include "board/support/cup_ledger.h"
#include "board/support/hand_built_board.h"
#include "board/support/level_scene_run.h"
#include "board/support/tap_policy.h"
#include "meta/hud/hud_layout.h"
#include "meta/hud/hud_manager.h"
#include "platform/input/ui_hit_registry.h"
#include "platform/scene/game_object.h"
#include "platform/time/time.h"

namespace Qorv::Tazzle::testing {
namespace {

constexpr int64_t kFrameBound = 60 * 600;  // ten minutes of play
constexpr int64_t kStartFrames = 180;     // input is released 2 s in
constexpr double kReleaseSeconds = 2;
constexpr float kTapSpacing = 0.25f;

// Seconds after input is released, one booster each.
struct BoosterTap {
  double after;
  const char* button;
};
constexpr BoosterTap kBoosterTaps[] = {{3, "Booster_SORT_LINE"},
                                       {6, "Booster_REFRES_BOX"},
                                       {9, "Booster_CLEAR"},
                                       {12, "Booster_MEGA_CLEAR"}};

int32_t SampleLevelCount() {
  std::ifstream in(ShippedLevelData() / "levels.json");
  const nlohmann::json table = nlohmann::json::parse(in, nullptr, false);
  return table.is_object() && table.contains("levels") ? static_cast<int32_t>(table["levels"].size()) : 0;
}

LevelSceneObjects Hud() {
  LevelSceneObjects objects;
  AddHudObjects(objects);
  return objects;
}

struct Outcome {
  int completes = 0;
  int fails = 0;
  int boosterUses = 0;
};

Outcome PlayWithBoosters(int32_t level) {
  LevelSceneRun run({.level = level, .added = Hud()});
  CupLedger ledger;
  double lastTap = 0;
  size_t nextBooster = 0;
  const double released = kReleaseSeconds;
  for (int64_t frame = 0; frame < kFrameBound; ++frame) {
    run.Frames(1);
    const LevelManager& board = run.board();
    const std::string fault = ledger.Check(board);
    if (!fault.empty()) {
      ADD_FAILURE() << "level " << level << ", frame " << frame << ": " << fault;
      break;
    }
    if (board.IsComplete() || (LevelManager::IsEndGame() && frame > kStartFrames)) break;
    if (LevelManager::IsEndGame()) continue;
    const double now = plat::Time::time();
    if (nextBooster < std::size(kBoosterTaps) && now - released >= kBoosterTaps[nextBooster].after) {
      const std::string path = std::string("Content/TopLayer/BoosterBar/") + kBoosterTaps[nextBooster++].button;
      plat::Transform* button = HUDManager::Instance()->transform().Find(path);
      const auto point = button ? plat::UiHitRegistry::Get().AimPoint(button->gameObject()) : std::nullopt;
      if (!point) {
        ADD_FAILURE() << "level " << level << ": no " << path << " to tap";
        break;
      }
      PushTap(*point);
      lastTap = now;
      continue;
    }
    if (now - lastTap < kTapSpacing) continue;
    if (auto point = ChooseTap(Look(board))) {
      PushTap(*point);
      lastTap = now;
    }
  }
  run.Frames(kStartFrames);  // nothing more may happen once the level has ended

  Outcome outcome;
  const nlohmann::json dump = run.Dump();
  for (const auto& e : dump["events"]) {
    outcome.completes += e["name"] == "CompleteEvent";
    outcome.fails += e["name"] == "FailEvent";
    outcome.boosterUses += e["name"] == "UseBoosterEvent";
  }
  return outcome;
}

class PlayWithBoostersToTheEnd : public ::testing::TestWithParam<int32_t> {};

TEST_P(PlayWithBoostersToTheEnd, EndsInOneWinOrOneLoss) {
  const int32_t level = GetParam();
  const Outcome outcome = PlayWithBoosters(level);
  std::printf("level %d: %d win(s), %d loss(es), %d booster use(s)\n", level, outcome.completes, outcome.fails,
              outcome.boosterUses);
  EXPECT_EQ(outcome.completes + outcome.fails, 1)
      << "level " << level << " ended " << outcome.completes << " time(s) in a win and " << outcome.fails
      << " in a loss within " << kFrameBound << " frames";
  EXPECT_GE(outcome.boosterUses, 1) << "the first booster is tapped 3 s into every level";
}

INSTANTIATE_TEST_SUITE_P(SampleLevels, PlayWithBoostersToTheEnd, ::testing::Range(1, SampleLevelCount() + 1),
                         [](const ::testing::TestParamInfo<int32_t>& info) {
                           return "Level" + std::to_string(info.param);
                         });

}  // namespace
}  // namespace Qorv::Tazzle::testing
