#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/physics/box_collider.h"
#include "platform/physics/physics_system.h"
#include "platform/physics/rigidbody.h"
#include "platform/physics/sphere_collider.h"
#include "platform/physics/trigger_handler.h"
#include "platform/world/world.h"

namespace plat {
namespace {

// Writes "<phase> <own object> <other object>" for every callback.
class Recorder final : public Component, public TriggerHandler {
 public:
  explicit Recorder(std::vector<std::string>* log) : log_(log) {}
  void OnTriggerEnter(Collider& other) override { Write("enter", other); }
  void OnTriggerStay(Collider& other) override { Write("stay", other); }
  void OnTriggerExit(Collider& other) override { Write("exit", other); }

 private:
  void Write(const char* phase, Collider& other) {
    log_->push_back(std::string(phase) + " " + gameObject().name() + " " + other.gameObject().name());
  }
  std::vector<std::string>* log_;
};

class TriggerTest : public ::testing::Test {
 protected:
  TriggerTest() {
    zone_ = world_.CreateGameObject("zone");
    zone_->AddComponent<BoxCollider>()->SetTrigger(true);
    zone_->GetComponent<BoxCollider>()->SetSize({2, 2, 2});
    zone_->AddComponent<Recorder>(&log_);
    mover_ = world_.CreateGameObject("mover");
    mover_->transform().SetPosition({5, 0, 0});
    mover_->AddComponent<SphereCollider>()->SetRadius(0.5f);
    body_ = mover_->AddComponent<Rigidbody>();
    body_->SetKinematic(true);
    mover_->AddComponent<Recorder>(&log_);
  }
  // Moves the body at the next fixed step and runs that frame.
  std::vector<std::string> StepTo(Vec3 position) {
    body_->MovePosition(position);
    return Step();
  }
  std::vector<std::string> Step() {
    log_.clear();
    world_.Step();
    return log_;
  }
  using Lines = std::vector<std::string>;

  World world_;
  std::vector<std::string> log_;
  GameObject* zone_;
  GameObject* mover_;
  Rigidbody* body_;
};

TEST_F(TriggerTest, EnterStayExitOncePerFixedStep) {
  EXPECT_EQ(Step(), Lines{});
  EXPECT_EQ(StepTo({1.5f, 0, 0}), (Lines{"enter zone mover", "enter mover zone"}));  // touching the face counts
  EXPECT_EQ(StepTo({0, 0, 0}), (Lines{"stay zone mover", "stay mover zone"}));
  EXPECT_EQ(Step(), (Lines{"stay zone mover", "stay mover zone"}));
  EXPECT_EQ(StepTo({1.6f, 0, 0}), (Lines{"exit zone mover", "exit mover zone"}));
  EXPECT_EQ(Step(), Lines{});
  EXPECT_EQ(mover_->transform().position().x, 1.6f);
}

TEST_F(TriggerTest, RotatedZoneUsesItsTurnedShape) {
  zone_->transform().SetEulerAngles({0, 45, 0});
  // The turned cube reaches x = 1.414 with a corner: a sphere of radius 0.5 at 1.95 clears it, at 1.85 reaches it.
  EXPECT_EQ(StepTo({1.95f, 0, 0}), Lines{});
  EXPECT_EQ(StepTo({1.85f, 0, 0}), (Lines{"enter zone mover", "enter mover zone"}));
}

TEST_F(TriggerTest, PairsNeedABodyAndColliderOfOneBodyNeverMeet) {
  // A static zone and a static collider: no body, no callbacks.
  GameObject* wall = world_.CreateGameObject("wall");
  wall->AddComponent<BoxCollider>();
  wall->AddComponent<Recorder>(&log_);
  EXPECT_EQ(Step(), Lines{});
  // A trigger carried by the same body as the sphere does not trigger on it.
  GameObject* part = world_.CreateGameObject("part", &mover_->transform());
  part->AddComponent<BoxCollider>()->SetTrigger(true);
  part->AddComponent<Recorder>(&log_);
  EXPECT_EQ(Step(), Lines{});
}

TEST_F(TriggerTest, HandlersOnTheBodysObjectHearAboutChildColliders) {
  GameObject* child = world_.CreateGameObject("child", &mover_->transform());
  child->AddComponent<SphereCollider>()->SetRadius(0.1f);
  child->transform().SetLocalPosition({0, 0, 3});
  EXPECT_EQ(StepTo({0, 0, -3}), (Lines{"enter zone child", "enter mover zone"}));
}

TEST_F(TriggerTest, DisabledColliderLeavesWithoutExitAndEntersAgainWhenEnabled) {
  StepTo({0, 0, 0});
  mover_->GetComponent<SphereCollider>()->SetEnabled(false);
  EXPECT_EQ(Step(), Lines{});
  mover_->GetComponent<SphereCollider>()->SetEnabled(true);
  EXPECT_EQ(Step(), (Lines{"enter zone mover", "enter mover zone"}));
  world_.DestroyImmediate(zone_);
  EXPECT_EQ(Step(), Lines{});
}

TEST_F(TriggerTest, DisabledHandlersAreNotCalled) {
  zone_->GetComponent<Recorder>()->SetEnabled(false);
  EXPECT_EQ(StepTo({0, 0, 0}), (Lines{"enter mover zone"}));
}

TEST_F(TriggerTest, BodyDestroyedFromACallbackEndsTheStepSafely) {
  struct Destroyer final : Component, TriggerHandler {
    void OnTriggerEnter(Collider& other) override { gameObject().world().DestroyImmediate(&other.gameObject()); }
  };
  zone_->AddComponent<Destroyer>();
  EXPECT_EQ(StepTo({0, 0, 0}), (Lines{"enter zone mover"}));
  EXPECT_EQ(Step(), Lines{});
}

TEST(Rigidbody, VelocityMovesOnlyNonKinematicBodiesAndMoveWins) {
  World world;
  GameObject* g = world.CreateGameObject("body");
  auto* body = g->AddComponent<Rigidbody>();
  body->SetVelocity({6, 0, 0});
  world.Step(0.5);
  EXPECT_FLOAT_EQ(body->position().x, 3);
  body->MovePosition({0, 1, 0});
  body->MoveRotation(Quat::Euler(0, 90, 0));
  world.Step(0.5);
  EXPECT_FLOAT_EQ(body->position().x, 0);
  EXPECT_FLOAT_EQ(body->position().y, 1);
  EXPECT_NEAR(Quat::Angle(body->rotation(), Quat::Euler(0, 90, 0)), 0, 1e-3f);
  body->SetKinematic(true);
  world.Step(0.5);
  EXPECT_FLOAT_EQ(body->position().x, 0);
  EXPECT_EQ(body->velocity(), (Vec3{6, 0, 0}));
}

TEST(PhysicsSimulationMode, ScriptModeAdvancesOnlyWhenGameCodeSimulates) {
  World world;
  GameObject* g = world.CreateGameObject("body");
  auto* body = g->AddComponent<Rigidbody>();
  body->SetVelocity({2, 0, 0});
  PhysicsSystem& physics = PhysicsSystem::Get();
  physics.SetSimulationMode(PhysicsSystem::SimulationMode::Script);
  world.Step(0.5);
  EXPECT_FLOAT_EQ(body->position().x, 0) << "the fixed step leaves it";
  physics.Simulate(0.25f);
  EXPECT_FLOAT_EQ(body->position().x, 0.5f);
  physics.SetSimulationMode(PhysicsSystem::SimulationMode::FixedUpdate);
  world.Step(0.5);
  EXPECT_FLOAT_EQ(body->position().x, 1.5f);
}

}  // namespace
}  // namespace plat
