// Every sample level played to its end through the engine's input by a tap
// policy that knows only what a player sees: each ends in exactly one win or
// one loss within a bounded number of frames, with the cups kept in order at
// every frame, and the levels the policy is known to win, among them a tunnel
// level and a chain tunnel level, are won.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "board/board_pointer.h"
#include "board/level_manager.h"
#include "board/elements/box_coffee_behavior.h"
#include "board/elements/coffee_item.h"
#include "board/elements/slot_bar.h"
#include "board/elements/slot_conveyor.h"
#include "board/support/cup_ledger.h"
#include "board/support/hand_built_board.h"
#include "board/support/level_scene_run.h"
#include "platform/camera/camera.h"
#include "platform/physics/collider.h"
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

// What a player sees of the board: the boxes a tap would reach (a hidden
// box's colour is unknown), the front of the line, and the bar.
struct BoardView {
  struct Box {
    plat::Vec2 point;
    std::optional<int32_t> colour;  // nothing while the box shows its hidden look
    float height = 0;               // boxes on top of others stand higher
  };
  std::vector<Box> boxes;
  std::vector<int32_t> frontCups;  // the line's first cups, front first
  std::set<int32_t> served;        // colours of bar boxes with a free place
  int freeSlots = 0;               // open bar slots without a box
};

constexpr size_t kFrontCupsSeen = 4;
// How far from a box's middle towards its corners the other tap points lie.
constexpr float kCornerShare = 0.6f;

// Where a player would tap a box that is out, free and settled: its middle,
// else a point towards one of its corners, whichever the tap ray meets first.
// A box partly behind another can still be tapped where it shows.
std::optional<plat::Vec2> TapPointOf(const LevelManager& board, const BoxCoffeeBehavior& box) {
  if (!box.gameObject().activeInHierarchy() || !box.IsActive || box.IsMoving) return std::nullopt;
  const plat::Collider* collider = box.GetComponent<plat::Collider>();
  const plat::Camera* camera = plat::Camera::main();
  if (!collider || !collider->enabled() || !camera) return std::nullopt;
  const plat::Bounds bounds = collider->bounds();
  const plat::Vec3 c = bounds.center;
  const plat::Vec3 e = bounds.extents * kCornerShare;
  const plat::Vec3 aims[] = {c, c + plat::Vec3{e.x, 0, e.z}, c + plat::Vec3{-e.x, 0, e.z}, c + plat::Vec3{e.x, 0, -e.z},
                             c + plat::Vec3{-e.x, 0, -e.z}};
  for (const plat::Vec3& aim : aims) {
    const plat::Vec3 screen = camera->WorldToScreenPoint(aim);
    const plat::Vec2 point{screen.x, screen.y};
    const auto hit = TapRay(point, board.maskBox);
    if (hit && hit->gameObject() && hit->gameObject()->GetComponentInParent<BoxCoffeeBehavior>() == &box) return point;
  }
  return std::nullopt;
}

BoardView Look(const LevelManager& board) {
  BoardView view;
  for (const auto& boxRef : board.activeBox) {
    const BoxCoffeeBehavior* box = boxRef.Get();
    if (!box) continue;
    if (auto point = TapPointOf(board, *box))
      view.boxes.push_back({*point, box->IsHiding ? std::nullopt : std::optional(box->GetID()),
                            box->transform().position().y});
  }
  for (const auto& slotRef : board.SlotConveyor) {
    const CoffeeItem* cup = slotRef ? slotRef->CoffeeItem() : nullptr;
    if (!cup || view.frontCups.size() == kFrontCupsSeen) break;
    view.frontCups.push_back(cup->GetID());
  }
  for (const auto& slotRef : board.posSlot) {
    const SlotBar* slot = slotRef.Get();
    if (!slot || slot->IsLock) continue;
    const BoxCoffeeBehavior* box = slot->BoxCoffeeBehavior();
    if (!box) {
      ++view.freeSlots;
    } else if (box->CountEmpty() > 0) {
      view.served.insert(box->GetID());
    }
  }
  return view;
}

// The policy: serve the line front first, from a box of its colour, and keep
// one bar slot spare for it while taking boxes for the cups behind it. When
// no box shows the front cup's colour, uncover what might: a hidden box, else
// the box on top.
std::optional<plat::Vec2> ChooseTap(const BoardView& view) {
  auto boxOf = [&view](int32_t colour) -> std::optional<plat::Vec2> {
    for (const auto& box : view.boxes)
      if (box.colour == colour) return box.point;
    return std::nullopt;
  };
  if (view.boxes.empty() || view.frontCups.empty() || view.freeSlots == 0) return std::nullopt;
  const int32_t front = view.frontCups.front();
  if (!view.served.count(front)) {
    if (auto point = boxOf(front)) return point;
  }
  if (view.freeSlots >= 2) {
    for (int32_t colour : view.frontCups)
      if (!view.served.count(colour))
        if (auto point = boxOf(colour)) return point;
  }
  if (view.served.count(front)) return std::nullopt;  // the line flows: wait
  for (const auto& box : view.boxes)
    if (!box.colour) return box.point;
  const auto top = std::max_element(view.boxes.begin(), view.boxes.end(),
                                    [](const auto& a, const auto& b) { return a.height < b.height; });
  return top->point;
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
