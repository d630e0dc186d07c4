/*
 * Checks how a fan turns a body's entry into one of its zones into a velocity. The fixture builds
 * one fan with a zone of each kind and a stray object that is none of them, and its tests call the
 * zone handlers directly, so no physics step changes the exact numbers. The last test works the
 * other way: it sets up colliders and a rigid body and lets the world step, so the contact itself
 * has to reach the fan.
 */
#include "tools/prototypes/fan_script.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "platform/physics/box_collider.h"
#include "platform/physics/dynamic_body.h"
#include "platform/physics/rigidbody.h"
#include "platform/scene/game_object.h"
#include "platform/scene/transform.h"
#include "platform/world/world.h"
#include "support/expect_vec.h"

namespace Qorv::Tazzle {
namespace {

using plat::GameObject;
using plat::Vec3;

class FanScriptTest : public ::testing::Test {
 protected:
  FanScriptTest() {
    fan = world.CreateGameObject("Fan")->AddComponent<FanScript>();
    // The two forces differ so that a result shows which one was used: 5 in the vertical pushes, 2
    // in the sideways ones.
    fan->forceCenter = 5;
    fan->forceBorder = 2;
    fan->center = Zone("Center", {0, 1, 0});
    fan->upper = Zone("Upper", {0, 4, 0});
    fan->downboders.emplace_back(Zone("Down", {4, 4, 0}));
    fan->boders.emplace_back(Zone("Border", {-3, 1, 0}));
    stray = Zone("Stray", {0, 0, 9});
  }
  GameObject* Zone(std::string name, Vec3 at) {
    GameObject* zone = world.CreateGameObject(std::move(name), &fan->transform());
    zone->transform().SetPosition(at);
    return zone;
  }
  // A body, with the entering collider on a child of it.
  GameObject* Body(Vec3 at, Vec3 velocity = {9, 9, 9}) {
    // The default velocity of 9 on each axis equals no component the zone cases expect, so one the
    // fan fails to write shows up.
    GameObject* body = world.CreateGameObject("Body");
    body->transform().SetPosition(at);
    body->AddComponent<plat::Rigidbody>()->SetVelocity(velocity);
    GameObject* part = world.CreateGameObject("Part", &body->transform());
    return part;
  }
  static Vec3 VelocityOf(GameObject* part) { return part->GetComponentInParent<plat::Rigidbody>()->velocity(); }

  plat::World world;
  FanScript* fan = nullptr;
  GameObject* stray = nullptr;
};

TEST_F(FanScriptTest, EachZoneSetsTheVelocityOfItsKind) {
  struct Case {
    const char* zone;
    Vec3 at;
    Vec3 velocity;
  };
  // The upper case lies at x 3 from the axis at x 0, which gives +x at forceBorder, and its height
  // of 7 adds nothing. The side case points from x -3 to the centre at x 0, again +x at 2. On the
  // centre itself there is no direction to take, and the body must stop.
  const Case cases[] = {
      {"centre: straight up", {0.5f, 0, 0}, {0, 5, 0}},
      {"lower: straight down", {4, 4, 0}, {0, -5, 0}},
      {"upper: away from the axis, whatever the height", {3, 7, 0}, {2, 0, 0}},
      {"side: towards the centre in 3D", {-3, 1, 0}, {2, 0, 0}},
      {"side on the centre itself: still", {0, 1, 0}, {0, 0, 0}},
  };
  // Entry i is the zone for cases[i], so both arrays must keep the same order and length; the
  // border zone stands twice for its two cases.
  GameObject* zones[] = {fan->center.Get(), fan->downboders[0].Get(), fan->upper.Get(), fan->boders[0].Get(),
                         fan->boders[0].Get()};
  for (size_t i = 0; i < std::size(cases); ++i) {
    GameObject* part = Body(cases[i].at);
    fan->OnZoneEnterFromChild(*zones[i], *part);
    SCOPED_TRACE(cases[i].zone);
    plat::test::ExpectNear(VelocityOf(part), cases[i].velocity, 1e-5f);
  }
}

TEST_F(FanScriptTest, OtherZonesAndBodylessObjectsChangeNothing) {
  GameObject* part = Body({1, 1, 1}, {1, 2, 3});
  fan->OnZoneEnterFromChild(*stray, *part);
  plat::test::ExpectNear(VelocityOf(part), {1, 2, 3}, 0);
  GameObject* loose = world.CreateGameObject("Loose");
  fan->OnZoneEnterFromChild(*fan->center, *loose);  // no rigid body anywhere above it
  // Leaving a zone must not touch the velocity either.
  fan->OnZoneExitFromChild(*fan->center, *part);
  plat::test::ExpectNear(VelocityOf(part), {1, 2, 3}, 0);
}

TEST_F(FanScriptTest, IsFanningFollowsEnable) {
  EXPECT_TRUE(FanScript::IsFanning());
  fan->SetEnabled(false);
  EXPECT_FALSE(FanScript::IsFanning());
  fan->SetEnabled(true);
  EXPECT_TRUE(FanScript::IsFanning());
}

// Through the engine: a dynamic box dropped into the centre zone is blown up
// while it stays inside, every physics step.
TEST(FanZones, ABoxInTheCentreZoneRises) {
  plat::World world;
  GameObject* fan_object = world.CreateGameObject("Fan");
  auto* fan = fan_object->AddComponent<FanScript>();
  fan->forceCenter = 4;
  GameObject* zone = world.CreateGameObject("Center", &fan_object->transform());
  zone->transform().SetPosition({0, 1, 0});
  auto* trigger = zone->AddComponent<plat::BoxCollider>();
  trigger->SetTrigger(true);
  trigger->SetSize({2, 2, 2});
  zone->AddComponent<FanElement>();
  fan->center = zone;

  GameObject* box = world.CreateGameObject("Box");
  box->transform().SetPosition({0, 0.5f, 0});
  box->AddComponent<plat::Rigidbody>();
  box->AddComponent<plat::BoxCollider>()->SetSize({0.5f, 0.5f, 0.5f});
  box->AddComponent<plat::DynamicBody>();
  float highest = 0;
  // The peak is kept because the box may fall again later. The zone spans y 0 to 2 and the box
  // reaches 0.25 below its centre, so contact ends near 2.25; 0.8 of free rise then gives about
  // 3.05, between the two bounds.
  for (int frame = 0; frame < 120; ++frame) {
    world.Step();
    highest = std::max(highest, box->transform().position().y);
  }
  // Blown up to the zone's top, then thrown a little above it: v^2 / 2g = 0.8.
  EXPECT_GT(highest, 2.2f);
  EXPECT_LT(highest, 3.5f);
}

}  // namespace
}  // namespace Qorv::Tazzle
