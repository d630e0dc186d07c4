// A level played to its end by tapping the board's boxes: the pieces, the
// dealing and the matching rules work together to a win.
#include <gtest/gtest.h>

#include "board/level_manager.h"
#include "board/elements/box_coffee_behavior.h"
#include "board/support/level_scene_run.h"

namespace Qorv::Tazzle {
namespace {

using testing::LevelSceneRun;

// Taps the first tappable box whenever the bar has room, for at most `seconds`.
bool PlayByTapping(LevelSceneRun& run, int seconds) {
  run.Frames(2 * 60 + 1);
  for (int frame = 0; frame < seconds * 60; ++frame) {
    LevelManager& board = run.board();
    if (board.IsComplete()) return true;
    if (frame % 30 == 0) {
      for (const auto& box : board.activeBox) {
        if (box && box->IsActive && box->gameObject().activeInHierarchy()) {
          box->OnMouseDownCustom();
          break;
        }
      }
    }
    run.Frames(1);
  }
  return run.board().IsComplete();
}

TEST(PlayThroughTest, FirstLevelIsWonByTappingItsBoxes) {
  LevelSceneRun run({.level = 1});
  ASSERT_TRUE(PlayByTapping(run, 60));
  const nlohmann::json dump = run.Dump();
  int complete = 0;
  int collected = 0;
  for (const auto& e : dump["events"]) {
    complete += e["name"] == "CompleteEvent";
    collected += e["name"] == "CollectCoffeeEvent";
  }
  EXPECT_EQ(complete, 1);
  EXPECT_EQ(collected, 3);
  EXPECT_TRUE(dump["line"].is_array());
  EXPECT_TRUE(dump["reserve"].empty());
}

}  // namespace
}  // namespace Qorv::Tazzle
