// What the shell equips on the level scene's own objects: the pulsing hand
// on the board's tutorial hand, shown on the first level only, and the main
// camera's fit, which holds the horizontal view on every screen shape.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "board/elements/box_coffee_behavior.h"
#include "board/level_manager.h"
#include "board/level_scene/mugvale_scene.h"
#include "board/support/level_scene_run.h"
#include "meta/hud/hud_layout.h"
#include "meta/tutorial/tutorial_hand.h"
#include "meta/widgets/camera_size.h"
#include "platform/camera/camera.h"
#include "platform/camera/screen.h"
#include "platform/math/vector.h"
#include "platform/scene/game_object.h"
#include "platform/scene/transform.h"

namespace Qorv::Tazzle::testing {
namespace {

// Waits below are written in seconds times this, so 2 * 60 + 1 is 121 frames, one past two
// seconds.
constexpr int kFramesPerSecond = 60;

LevelSceneObjects Shell() {
  LevelSceneObjects objects;
  AddHudObjects(objects);
  return objects;
}

TEST(LevelSceneShell, TheTutorialHandGrowsAndPulsesOverTheFirstBoxOfLevelOneOnly) {
  {
    // Each run sits in its own block, so the first level's scene is destroyed before the second
    // one is built.
    LevelSceneRun run({.level = 1, .added = Shell()});
    plat::GameObject* hand = run.board().tutHand.Get();
    ASSERT_NE(hand, nullptr);
    EXPECT_NE(hand->GetComponent<TutorialHand>(), nullptr);
    EXPECT_NE(hand->transform().Find("Finger"), nullptr) << "it has something to see";
    run.Frames(2 * kFramesPerSecond + 1);
    ASSERT_TRUE(hand->activeInHierarchy());
    ASSERT_FALSE(run.board().activeBox.empty());
    // The emptiness check above is an ASSERT because this line indexes the first active box.
    EXPECT_EQ(hand->transform().localPosition(), run.board().activeBox[0]->transform().localPosition());
    run.Frames(kFramesPerSecond);  // past its growth from nothing
    // Both start outside the expected range, so the first sampled frame replaces them and neither
    // can pass by default.
    float smallest = 2;
    float largest = 0;
    // Two seconds are sampled frame by frame; the 0.02 tolerance below allows for a turning point
    // that falls between two frames.
    for (int frame = 0; frame < 2 * kFramesPerSecond; ++frame) {
      run.Frames(1);
      smallest = std::min(smallest, hand->transform().localScale().x);
      largest = std::max(largest, hand->transform().localScale().x);
    }
    EXPECT_NEAR(smallest, TutorialHand::kPulseScale, 0.02f);
    EXPECT_NEAR(largest, 1, 0.02f);
  }
  {
    LevelSceneRun run({.level = 2, .added = Shell()});
    run.Frames(2 * kFramesPerSecond + 1);
    // The wait matches the level 1 block, so the hand is checked at a moment when level 1 already
    // shows it.
    EXPECT_FALSE(run.board().tutHand->activeSelf());
  }
}

TEST(LevelSceneShell, TheMainCameraKeepsItsHorizontalViewOnEveryScreenShape) {
  LevelSceneRun run({.level = 1, .added = Shell()});
  plat::Camera* camera = plat::Camera::main();
  ASSERT_NE(camera, nullptr);
  EXPECT_NE(camera->GetComponent<CameraSize>(), nullptr);
  run.Frames(1);
  EXPECT_NEAR(camera->fieldOfView(), 11.2f, 1e-3f) << "the 540 x 960 screen keeps the authored view";
  // Half the view's width at unit distance is tan(fov / 2) * aspect. At 540 x 960 that is
  // tan(5.6°) * 0.5625, about 0.0552; at 1080 x 2400 it is tan(7°) * 0.45, about 0.0553, which is
  // within the tolerance.
  const float widthBefore = std::tan(camera->fieldOfView() * 0.5f * plat::kDeg2Rad) * camera->aspect();
  plat::Screen::SetSize(1080, 2400);
  run.Frames(1);
  EXPECT_NEAR(camera->fieldOfView(), 14.0f, 1e-3f);
  EXPECT_NEAR(std::tan(camera->fieldOfView() * 0.5f * plat::kDeg2Rad) * camera->aspect(), widthBefore, 5e-4f)
      << "the horizontal extent the board's fit reads";
}

}  // namespace
}  // namespace Qorv::Tazzle::testing
