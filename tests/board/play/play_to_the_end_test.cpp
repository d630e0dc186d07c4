// Every sample level played to its end by a simple tap policy through the
// engine's input: each ends in exactly one win or one loss within a bounded
// number of frames, with the cups kept in order at every frame.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <optional>
#include <string>

#include "board/board_pointer.h"
#include "board/level_manager.h"
#include "board/pieces/box_coffee_behavior.h"
#include "board/pieces/coffee_item.h"
#include "board/pieces/slot_bar.h"
#include "board/pieces/slot_conveyor.h"
#include "board/support/cup_ledger.h"
#include "board/support/hand_built_board.h"
#include "board/support/level_scene_run.h"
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

bool HasFreeBarSlot(const LevelManager& board) {
  return std::any_of(board.posSlot.begin(), board.posSlot.end(),
                     [](const auto& slot) { return slot && !slot->IsLock && !slot->BoxCoffeeBehavior(); });
}

// A box a tap at its screen point would reach: free, settled, and the first thing the ray meets.
std::optional<plat::Vec2> TapPointOf(const LevelManager& board, const BoxCoffeeBehavior& box) {
  if (!box.gameObject().activeInHierarchy() || !box.IsActive || box.IsMoving) return std::nullopt;
  const plat::Vec2 point = ScreenPointOf(box.gameObject());
  const auto hit = TapRay(point, board.maskBox);
  if (!hit || !hit->gameObject() || hit->gameObject()->GetComponentInParent<BoxCoffeeBehavior>() != &box)
    return std::nullopt;
  return point;
}

// The policy: a reachable box of the front cup's colour, else of the colour of
// the first line cup some reachable box has, else the first reachable box.
std::optional<plat::Vec2> ChooseTap(const LevelManager& board) {
  std::vector<std::pair<const BoxCoffeeBehavior*, plat::Vec2>> reachable;
  for (const auto& boxRef : board.activeBox) {
    const BoxCoffeeBehavior* box = boxRef.Get();
    if (!box) continue;
    if (auto point = TapPointOf(board, *box)) reachable.emplace_back(box, *point);
  }
  if (reachable.empty()) return std::nullopt;
  for (const auto& slotRef : board.SlotConveyor) {
    const CoffeeItem* cup = slotRef ? slotRef->CoffeeItem() : nullptr;
    if (!cup) break;
    for (const auto& [box, point] : reachable)
      if (box->GetID() == cup->GetID()) return point;
  }
  return reachable.front().second;
}

class PlayToTheEnd : public ::testing::TestWithParam<int32_t> {};

TEST_P(PlayToTheEnd, EndsInOneWinOrOneLoss) {
  const int32_t level = GetParam();
  LevelSceneRun run({.level = level});
  CupLedger ledger;
  double lastTap = 0;
  int64_t frame = 0;
  for (; frame < kFrameBound; ++frame) {
    run.Frames(1);
    const LevelManager& board = run.board();
    const std::string fault = ledger.Check(board);
    ASSERT_TRUE(fault.empty()) << "level " << level << ", frame " << frame << ": " << fault;
    if (board.IsComplete() || (LevelManager::IsEndGame() && frame > kStartFrames)) break;
    if (LevelManager::IsEndGame() || !HasFreeBarSlot(board) || plat::Time::time() - lastTap < kTapSpacing) continue;
    if (auto point = ChooseTap(board)) {
      PushTap(*point);
      lastTap = plat::Time::time();
    }
  }
  // A little longer: nothing more may happen once the level has ended.
  run.Frames(kStartFrames);

  int completes = 0;
  int fails = 0;
  const nlohmann::json dump = run.Dump();
  for (const auto& e : dump["events"]) {
    completes += e["name"] == "CompleteEvent";
    fails += e["name"] == "FailEvent";
  }
  const char* result = completes == 1 && fails == 0 ? "win" : fails == 1 && completes == 0 ? "fail" : "no end";
  std::printf("level %d: %s after %.1f s\n", level, result, static_cast<double>(frame) / 60.0);
  RecordProperty("result", result);
  EXPECT_EQ(completes + fails, 1) << "level " << level << " ended " << completes << " time(s) in a win and "
                                  << fails << " in a loss within " << kFrameBound << " frames";
}

INSTANTIATE_TEST_SUITE_P(SampleLevels, PlayToTheEnd, ::testing::Range(1, SampleLevelCount() + 1),
                         [](const ::testing::TestParamInfo<int32_t>& info) {
                           return "Level" + std::to_string(info.param);
                         });

}  // namespace
}  // namespace Qorv::Tazzle::testing
