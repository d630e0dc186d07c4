/*
 * Runs the prototype scenes without a display and checks that they work as a whole. Each test
 * makes its own world, registers the scenes in it and loads one by name, in that order. A
 * parameterized test looks for positions that have stopped being finite in each scene, and the
 * three tests after it check what one scene is meant to show: boxes kept in the air, projectiles
 * that arrive, a car layout with a moving belt.
 */
#include "tools/prototypes/prototype_scenes.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "platform/scene/game_object.h"
#include "platform/scene/transform.h"
#include "platform/world/world.h"
#include "tools/parking/conveyor_belt_arrow_visual.h"
#include "tools/parking/generate_car.h"
#include "tools/prototypes/homing_launcher.h"

namespace Qorv::Tazzle {
namespace {

// Visits every object even after a bad one, so `bad` ends up with the name of the last offender,
// and stays untouched when all are finite.
bool AllPositionsFinite(plat::World& world, std::string& bad) {
  bool finite = true;
  world.ForEachObject([&](const plat::GameObject& object) {
    const plat::Vec3 p = object.transform().position();
    if (!std::isfinite(p.x) || !std::isfinite(p.y) || !std::isfinite(p.z)) {
      finite = false;
      bad = object.name();
    }
  });
  return finite;
}

class PrototypeScenesTest : public ::testing::TestWithParam<const char*> {};

TEST_P(PrototypeScenesTest, RunsHeadlessForSecondsWithEveryObjectFinite) {
  plat::World world;
  RegisterPrototypeScenes(world);
  ASSERT_NE(world.scenes().LoadScene(GetParam()), nullptr);
  // Checking once per simulated second, 480 frames in total, lets a failure tell roughly when a
  // position went bad.
  for (int second = 0; second < 8; ++second) {
    world.RunFrames(60);
    std::string bad;
    ASSERT_TRUE(AllPositionsFinite(world, bad)) << bad << " after " << second + 1 << " s";
  }
}

INSTANTIATE_TEST_SUITE_P(Scenes, PrototypeScenesTest,
                         ::testing::Values(kFanPrototypeScene, kHomingPrototypeScene, kParkingPrototypeScene));

TEST(FanPrototype, KeepsTheBoxesAboveTheFanAndMoving) {
  plat::World world;
  RegisterPrototypeScenes(world);
  world.scenes().LoadScene(kFanPrototypeScene);
  world.RunFrames(600);
  int airborne = 0;
  for (int i = 0; i < kFanPrototypeBoxes; ++i) {
    // Looking the boxes up by name ties this loop to the scene's naming, Box0 upwards.
    const plat::GameObject* box = world.Find("Box" + std::to_string(i));
    ASSERT_NE(box, nullptr);
    const plat::Vec3 p = box->transform().position();
    EXPECT_LT(std::fabs(p.x), 6) << box->name() << " stays by the fan";
    EXPECT_GT(p.y, 0) << box->name() << " is above the floor";
    // A box counts as airborne above height 1, at this one moment after 600 frames. Only half of
    // them need to be, since a box may be on its way down just then.
    if (p.y > 1) ++airborne;
  }
  EXPECT_GE(airborne, kFanPrototypeBoxes / 2);
}

TEST(HomingPrototype, ProjectilesReachTheCirclingTarget) {
  plat::World world;
  RegisterPrototypeScenes(world);
  world.scenes().LoadScene(kHomingPrototypeScene);
  world.RunFrames(600);
  const auto* launcher = world.FindObjectOfType<HomingLauncher>();
  ASSERT_NE(launcher, nullptr);
  // Fired and arrived are bounded apart because shots still in flight at the end have been fired
  // but have not arrived.
  EXPECT_GE(launcher->fired(), 19);
  EXPECT_GT(launcher->arrived(), 5);
}

TEST(ParkingPrototype, LaysOutTheShippedLevelWithItsBelt) {
  plat::World world;
  RegisterPrototypeScenes(world);
  world.scenes().LoadScene(kParkingPrototypeScene);
  world.Step();
  const auto* cars = world.FindObjectOfType<GenerateCar>();
  ASSERT_NE(cars, nullptr);
  // Fatal on a wrong count, because the lines below index the third car.
  ASSERT_EQ(cars->instanceCar.size(), 3u);
  EXPECT_EQ(cars->instanceCar[2]->gameObject().name(), "Vehicle2");
  EXPECT_EQ(cars->instanceCar[2]->Data.colorType, Runtime::Definition::EntityColorType::H);
  const auto* arrows = world.FindObjectOfType<Runtime::Gameplay::ConveyorBeltArrowVisual>();
  ASSERT_NE(arrows, nullptr);
  EXPECT_GT(arrows->scrollLimitWidth, 0);
  const float first = arrows->arrowTransforms.front()->localPosition().x;
  world.RunFrames(60);
  // Only a change of place is checked, not its direction.
  EXPECT_NE(arrows->arrowTransforms.front()->localPosition().x, first);
}

}  // namespace
}  // namespace Qorv::Tazzle
