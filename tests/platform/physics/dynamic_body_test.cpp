#include "platform/physics/dynamic_body.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "platform/log/log.h"
#include "platform/physics/box_collider.h"
#include "platform/physics/dynamics_system.h"
#include "platform/physics/physics.h"
#include "platform/physics/rigidbody.h"
#include "platform/physics/sphere_collider.h"
#include "platform/physics/trigger_handler.h"
#include "platform/scene/game_object.h"
#include "platform/scene/transform.h"
#include "platform/world/world.h"

namespace plat {
namespace {

class Counter final : public Component, public TriggerHandler {
 public:
  void OnTriggerEnter(Collider&) override { ++enters; }
  int enters = 0;
};

class DynamicBodyTest : public ::testing::Test {
 protected:
  DynamicBodyTest() {
    GameObject* floor = world.CreateGameObject("Floor");
    floor->transform().SetPosition({0, -0.5f, 0});
    floor->AddComponent<BoxCollider>()->SetSize({20, 1, 20});
  }

  GameObject* Box(Vec3 at, float size = 1) {
    GameObject* box = world.CreateGameObject("Box");
    box->transform().SetPosition(at);
    box->AddComponent<Rigidbody>();
    box->AddComponent<BoxCollider>()->SetSize({size, size, size});
    box->AddComponent<DynamicBody>();
    return box;
  }
  void RunSeconds(float seconds) { world.RunFrames(static_cast<int64_t>(std::lround(seconds * 60))); }

  World world;
};

TEST_F(DynamicBodyTest, FallsUnderGravityAndComesToRestOnTheFloor) {
  GameObject* box = Box({0, 3, 0});
  world.RunFrames(30);
  const float fallen = 3 - box->transform().position().y;
  // Half a second of free fall: g t^2 / 2 = 1.23 (the step integrates a little ahead).
  EXPECT_NEAR(fallen, 0.5f * 9.81f * 0.25f, 0.1f);
  RunSeconds(3);
  EXPECT_NEAR(box->transform().position().y, 0.5f, 0.03f);
  EXPECT_LT(box->GetComponent<Rigidbody>()->velocity().Length(), 0.05f);
}

TEST_F(DynamicBodyTest, BodiesStackOnEachOther) {
  GameObject* lower = Box({0, 0.5f, 0});
  GameObject* upper = Box({0, 2.0f, 0});
  RunSeconds(3);
  EXPECT_NEAR(lower->transform().position().y, 0.5f, 0.03f);
  EXPECT_NEAR(upper->transform().position().y, 1.5f, 0.05f);
}

TEST_F(DynamicBodyTest, AVelocitySetByCodeDrivesTheBody) {
  GameObject* box = Box({0, 3, 0});
  box->GetComponent<DynamicBody>()->SetUseGravity(false);
  box->GetComponent<Rigidbody>()->SetVelocity({2, 0, 0});
  RunSeconds(1);
  EXPECT_NEAR(box->transform().position().x, 2, 0.05f);
  EXPECT_NEAR(box->transform().position().y, 3, 1e-4f);
  // Set again mid-flight: replaced, not added.
  box->GetComponent<Rigidbody>()->SetVelocity({0, 1, 0});
  RunSeconds(1);
  EXPECT_NEAR(box->transform().position().x, 2, 0.05f);
  EXPECT_NEAR(box->transform().position().y, 4, 0.05f);
}

TEST_F(DynamicBodyTest, TriggersAndRayCastsSeeTheMovingBody) {
  GameObject* zone = world.CreateGameObject("Zone");
  zone->transform().SetPosition({0, 2.5f, 0});
  auto* trigger = zone->AddComponent<BoxCollider>();
  trigger->SetTrigger(true);
  trigger->SetSize({3, 1, 3});
  auto* counter = zone->AddComponent<Counter>();
  GameObject* box = Box({0, 4, 0});
  RunSeconds(2);
  EXPECT_EQ(counter->enters, 1) << "the falling box passed through the trigger, which stopped nothing";
  const auto hit = Physics::Raycast(Vec3{0, 10, 0}, Vec3::Down());
  ASSERT_TRUE(hit);
  EXPECT_EQ(hit->gameObject(), box);
  EXPECT_NEAR(hit->point.y, 1.0f, 0.05f);
}

TEST_F(DynamicBodyTest, MovedByCodeItContinuesFromThere) {
  GameObject* box = Box({0, 0.5f, 0});
  RunSeconds(0.5f);
  box->transform().SetPosition({5, 2, 0});
  RunSeconds(2);
  EXPECT_NEAR(box->transform().position().x, 5, 0.05f);
  EXPECT_NEAR(box->transform().position().y, 0.5f, 0.03f);
}

TEST_F(DynamicBodyTest, DisabledItStopsBeingSimulated) {
  GameObject* box = Box({0, 3, 0});
  world.RunFrames(10);
  box->GetComponent<DynamicBody>()->SetEnabled(false);
  box->GetComponent<Rigidbody>()->SetVelocity({0, 0, 0});
  const Vec3 at = box->transform().position();
  world.RunFrames(30);
  EXPECT_EQ(box->transform().position(), at);
}

TEST_F(DynamicBodyTest, WithoutARigidbodyItWarnsAndDoesNothing) {
  LogCapture log;
  GameObject* box = world.CreateGameObject("Loose");
  box->transform().SetPosition({0, 3, 0});
  box->AddComponent<SphereCollider>();
  box->AddComponent<DynamicBody>();
  world.RunFrames(30);
  EXPECT_EQ(box->transform().position().y, 3);
  EXPECT_TRUE(log.Contains("needs a Rigidbody"));
}

TEST(DynamicBodyRuns, RepeatExactly) {
  auto run = [] {
    World world;
    GameObject* floor = world.CreateGameObject("Floor");
    floor->transform().SetPosition({0, -0.5f, 0});
    floor->AddComponent<BoxCollider>()->SetSize({20, 1, 20});
    std::vector<GameObject*> boxes;
    for (int i = 0; i < 5; ++i) {
      GameObject* box = world.CreateGameObject("Box");
      box->transform().SetPosition({0.3f * static_cast<float>(i), 1.0f + 1.2f * static_cast<float>(i), 0});
      box->AddComponent<Rigidbody>();
      box->AddComponent<BoxCollider>()->SetSize({0.8f, 0.8f, 0.8f});
      box->AddComponent<DynamicBody>();
      boxes.push_back(box);
    }
    world.RunFrames(240);
    std::vector<Vec3> at;
    for (GameObject* box : boxes) at.push_back(box->transform().position());
    return at;
  };
  EXPECT_EQ(run(), run());
}

}  // namespace
}  // namespace plat
