/*
 * Checks the spring maths and the component that moves a transform with it. StepSpring updates a
 * position and a velocity in place and draws the position towards zero, so the position is an
 * offset from rest. SpringAnimator applies springs to scale and rotation as the world steps; once
 * settled it has put the scale exactly on its target, IsMoving is false, and it no longer writes
 * to the transform.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "platform/fx/damped_spring.h"
#include "platform/fx/spring_animator.h"
#include "platform/world/world.h"

namespace plat {
namespace {

TEST(DampedSpring, StepDoesNotDependOnTheFrameRate) {
  // The ratios lie below, at and above critical damping, where the motion takes three different
  // forms.
  for (float ratio : {0.2f, 1.0f, 2.5f}) {
    const SpringSettings spring{3, ratio};
    float x60 = 1, v60 = 0, x30 = 1, v30 = 0;
    // 30 steps of 1/60 s and 15 of 1/30 s both cover half a second. Simple Euler steps would drift
    // apart by more than these tolerances.
    for (int i = 0; i < 30; ++i) StepSpring(x60, v60, 1.0f / 60.0f, spring);
    for (int i = 0; i < 15; ++i) StepSpring(x30, v30, 1.0f / 30.0f, spring);
    EXPECT_NEAR(x60, x30, 1e-4f) << "ratio " << ratio;
    EXPECT_NEAR(v60, v30, 1e-3f) << "ratio " << ratio;
  }
}

TEST(DampedSpring, CriticalDampingNeverOvershootsButLowDampingWobbles) {
  auto crossings = [](float ratio) {
    float x = 1, v = 0;
    int count = 0;
    for (int i = 0; i < 300; ++i) {
      const float before = x;
      StepSpring(x, v, 1.0f / 60.0f, {2, ratio});
      // A change of sign means that the value passed through rest, so this counts overshoots over
      // 300 steps, or 5 s.
      if ((before > 0) != (x > 0)) ++count;
    }
    return count;
  };
  EXPECT_EQ(crossings(1.0f), 0);
  EXPECT_GE(crossings(0.2f), 3);
}

class SpringAnimatorTest : public ::testing::Test {
 protected:
  SpringAnimatorTest() {
    score = world.CreateGameObject("Score");
    spring = score->AddComponent<SpringAnimator>();
    spring->SetScaleSpring({4, 1});
    spring->SetRotationSpring({4, 0.3f});
  }
  World world;
  GameObject* score;
  SpringAnimator* spring;
};

TEST_F(SpringAnimatorTest, KickedScaleSwellsAndSettlesExactlyOnTheTarget) {
  spring->AddScaleVelocity({3, 3, 0});
  float peak = 1;
  for (int i = 0; i < 30; ++i) {
    world.Step();
    peak = std::fmax(peak, score->transform().localScale().x);
  }
  EXPECT_GT(peak, 1.03f);
  EXPECT_FLOAT_EQ(score->transform().localScale().z, 1) << "no kick on z";
  world.RunFrames(240);
  EXPECT_FALSE(spring->IsMoving());
  EXPECT_EQ(score->transform().localScale(), (Vec3{1, 1, 1}));

  // A write from outside must survive the next step, which it would not if a settled spring kept
  // writing its target.
  score->transform().SetLocalScale({2, 2, 2});
  world.Step();
  EXPECT_EQ(score->transform().localScale(), (Vec3{2, 2, 2})) << "a settled spring leaves the transform alone";
}

TEST_F(SpringAnimatorTest, WobbledRotationReturnsToItsRestRotation) {
  GameObject* pack = world.CreateGameObject("Pack");
  // Rest is the rotation the object already has, here 30 degrees about y, and not the identity.
  pack->transform().SetLocalEulerAngles({0, 30, 0});
  auto* wobble = pack->AddComponent<SpringAnimator>();
  wobble->SetRotationSpring({4, 0.3f});
  wobble->AddRotationVelocity({120, 60, 60});
  world.RunFrames(5);
  EXPECT_GT(Quat::Angle(pack->transform().localRotation(), Quat::Euler(0, 30, 0)), 1.0f);
  world.RunFrames(600);
  EXPECT_FALSE(wobble->IsMoving());
  // Compared as an angle, since rounding in quaternions rules out exact equality.
  EXPECT_LT(Quat::Angle(pack->transform().localRotation(), Quat::Euler(0, 30, 0)), 1e-2f);
}

TEST_F(SpringAnimatorTest, NewTargetIsApproachedSmoothly) {
  spring->SetScaleTarget({0.5f, 0.5f, 0.5f});
  world.Step();
  const float first = score->transform().localScale().x;
  // One step must land strictly between the old scale of 1 and the target of 0.5, neither staying
  // put nor jumping there.
  EXPECT_LT(first, 1.0f);
  EXPECT_GT(first, 0.5f);
  world.RunFrames(240);
  EXPECT_EQ(score->transform().localScale(), (Vec3{0.5f, 0.5f, 0.5f}));
}

}  // namespace
}  // namespace plat
