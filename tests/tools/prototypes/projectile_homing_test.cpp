/*
 * Checks the flight of a pooled homing projectile from launch to its return to the pool, and the
 * vector turning helper it is tested with. The fixture spawns the projectile from its pool, aims
 * it at a target 30 units along z and counts arrivals through the reach signal. Each flight test
 * sets IsEnable itself, then steps the world and reads position, velocity and pool state.
 */
#include "tools/prototypes/projectile_homing.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "platform/pool/object_pool.h"
#include "platform/scene/game_object.h"
#include "platform/scene/template.h"
#include "platform/scene/transform.h"
#include "platform/world/world.h"
#include "support/expect_vec.h"

namespace Qorv::Tazzle {
namespace {

using plat::GameObject;
using plat::Vec3;

class ProjectileHomingTest : public ::testing::Test {
 protected:
  ProjectileHomingTest() {
    auto shot = std::make_shared<const plat::Template>(
        "Shot", [](GameObject& root) { root.AddComponent<ProjectileHoming>(); });
    effect = std::make_shared<const plat::Template>("Effect", [](GameObject&) {});
    projectile = plat::ObjectPool::Get(kProjectilePool).Spawn(shot)->GetComponent<ProjectileHoming>();
    target = world.CreateGameObject("Target");
    target->transform().SetPosition({0, 0, 30});
    projectile->SetTarget(target);
    projectile->dieParticle = effect;
    // A counter rather than a flag, so that a second arrival signal would be noticed.
    projectile->onReachTarget().AddListener(*target, [this] { ++reached; });
  }
  plat::ObjectPool& Pool() { return plat::ObjectPool::Get(kProjectilePool); }

  plat::World world;
  plat::TemplateRef effect;
  ProjectileHoming* projectile = nullptr;
  GameObject* target = nullptr;
  int reached = 0;
};

TEST_F(ProjectileHomingTest, StandsStillWhileNotEnabled) {
  world.RunFrames(30);
  EXPECT_EQ(projectile->transform().position(), Vec3::Zero());
  EXPECT_EQ(projectile->currentLifeTime, 0);
}

TEST_F(ProjectileHomingTest, AcceleratesAlongTheCurveAndArrivesOnceAtSixtyFramesPerSecond) {
  projectile->IsEnable = true;
  world.Step();
  // The default curve starts flat: almost still after the first frame.
  EXPECT_LT(projectile->transform().position().z, 0.01f);
  world.RunFrames(59);
  // By the end of its life time it flies at full speed, head first.
  EXPECT_NEAR(projectile->Velocity().Length(), 20, 0.5f);
  EXPECT_NEAR(projectile->transform().forward().z, 1, 1e-4f);
  // The object stays readable after it goes back to the pool, which lets the loop and the checks
  // below go on using it.
  const GameObject& self = projectile->gameObject();
  int frames = 0;
  // The frame limit ends the loop if the projectile never arrives; the pool check after it then
  // fails.
  while (Pool().IsSpawned(&self) && frames < 600) {
    const float before = 30 - projectile->transform().position().z;
    world.Step();
    ++frames;
    // The reach is two frames of travel: 2 * 20 / 60 = 0.667 units. A projectile still in flight
    // must be farther away than that after its step. On the arriving step it is already back in
    // the pool, so the distance before the step less one frame's 0.333 is used instead.
    if (Pool().IsSpawned(&self)) EXPECT_GT(30 - projectile->transform().position().z, 2 * 20.0f / 60 - 1e-3f);
    else EXPECT_LE(before - 20.0f / 60, 2 * 20.0f / 60 + 1e-3f) << "it arrived in the first step ending in reach";
  }
  EXPECT_FALSE(Pool().IsSpawned(&self)) << "back in the pool";
  // Zero tolerance: arrival puts the projectile exactly on the target, not merely within reach of
  // it.
  plat::test::ExpectNear(projectile->transform().position(), {0, 0, 30}, 0);
  EXPECT_EQ(reached, 1);
  EXPECT_EQ(Pool().SpawnedCount(), 1u) << "the effect";
}

TEST_F(ProjectileHomingTest, TurnsTowardsAMovingTargetAtItsRate) {
  projectile->IsEnable = true;
  projectile->liftTime = 0;  // full speed and turn rate at once, no division by zero
  // It flies along +x with the target along +z, a quarter turn away, so the turn limit decides the
  // new direction and not the target.
  projectile->SetVelocity({20, 0, 0});
  world.Step();
  // 200 degrees per second for one 1/60 s frame: 3.33 degrees towards +z.
  const Vec3 v = projectile->Velocity();
  EXPECT_NEAR(std::atan2(v.z, v.x) * plat::kRad2Deg, 200.0f / 60, 0.01f);
  EXPECT_NEAR(v.Length(), 20, 1e-3f);
  EXPECT_TRUE(std::isfinite(projectile->transform().position().x));
}

TEST_F(ProjectileHomingTest, ATargetDestroyedMidFlightSendsItBackToThePool) {
  projectile->IsEnable = true;
  world.RunFrames(10);
  // The target goes between two steps, so the next step is the first to find it missing; that must
  // end the flight without counting as an arrival.
  world.DestroyImmediate(target);
  world.Step();
  EXPECT_FALSE(Pool().IsSpawned(&projectile->gameObject()));
  EXPECT_EQ(reached, 0);
}

TEST(RotateTowards, TurnsAndScalesWithinItsLimits) {
  // The angle limit of pi allows the whole quarter turn, while the length may grow by only 0.5:
  // from 1 to 1.5, not to the target's 2.
  plat::test::ExpectNear(RotateTowards({1, 0, 0}, {0, 0, 2}, plat::kPi, 0.5f), {0, 0, 1.5f}, 1e-5f);
  // A zero vector has no direction to turn from, so it takes the target's direction even with an
  // angle limit of 0.
  plat::test::ExpectNear(RotateTowards({0, 0, 0}, {0, 3, 0}, 0, 100), {0, 3, 0}, 0);
  // Opposite directions turn about some axis across them.
  const Vec3 across = RotateTowards({2, 0, 0}, {-2, 0, 0}, plat::kPi / 2, 0);
  EXPECT_NEAR(across.x, 0, 1e-5f);
  EXPECT_NEAR(across.Length(), 2, 1e-5f);
}

}  // namespace
}  // namespace Qorv::Tazzle
