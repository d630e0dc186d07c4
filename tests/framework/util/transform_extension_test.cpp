/*
 * Checks the TransformExtension helpers on a child whose parent sits at x = 10 and is turned 90
 * degrees about Z. The turn and offset make local and world space disagree, so a helper that
 * writes to the wrong one gives a visibly different result. Each test starts from a freshly built
 * pair and compares the axes or positions that a helper leaves behind.
 */
#include "framework/util/transform_extension.h"

#include <gtest/gtest.h>

#include "support/expect_vec.h"

#include <cmath>

#include "platform/world/world.h"

namespace {

using plat::Vec3;

using plat::test::ExpectNear;

class TransformExtensionTest : public ::testing::Test {
 protected:
  void SetUp() override {
    parent_ = &world_.CreateGameObject("parent")->transform();
    parent_->SetPosition({10, 0, 0});
    parent_->SetEulerAngles({0, 0, 90});
    child_ = &world_.CreateGameObject("child", parent_)->transform();
  }
  plat::World world_;
  plat::Transform* parent_ = nullptr;
  plat::Transform* child_ = nullptr;
};

TEST_F(TransformExtensionTest, LookDirectionsTurnForwardOntoTheDirection) {
  // Sets the world rotation: forward comes out as asked, with no trace of the parent's turn.
  TransformExtension::RotationDirect(*child_, {0, 1});
  ExpectNear(child_->forward(), {0, 1, 0});
  TransformExtension::RotationLocalDirect(*child_, {1, 0});
  ExpectNear(child_->localRotation() * Vec3::Forward(), {1, 0, 0});
  ExpectNear(child_->forward(), {0, 1, 0});  // the parent's quarter turn on top
}

TEST_F(TransformExtensionTest, RotationDirect2DTurnsToTheDirectionsAngleLessTheFacing) {
  using Facing = TransformExtension::FacingDirectionRotate;
  // The degrees are the direction's angle from +X plus a turn for the facing: none for RIGHT, -90
  // for DOWN, +90 for UP and -180 for LEFT. So (0, 1) with UP gives 90 + 90 = 180, and (1, 0) with
  // DOWN gives -90, listed as 270.
  const struct {
    plat::Vec2 direction;
    Facing facing;
    float degrees;  // world rotation about +Z
  } cases[] = {
      {{1, 0}, Facing::RIGHT, 0},    {{0, 1}, Facing::RIGHT, 90}, {{1, 0}, Facing::DOWN, 270},
      {{0, 1}, Facing::UP, 180},     {{-1, 0}, Facing::LEFT, 0},  {{0, -1}, Facing::LEFT, 90},
  };
  for (const auto& c : cases) {
    TransformExtension::RotationDirect2D(*child_, c.direction, c.facing);
    // Comparing the axis instead of the angle lets -90 and 270 count as the same rotation.
    ExpectNear(child_->right(), {std::cos(c.degrees * plat::kDeg2Rad), std::sin(c.degrees * plat::kDeg2Rad), 0});
  }
  // Without a facing, 90 is taken off: the sprite's up points along the direction.
  TransformExtension::RotationDirect2D(*child_, {-1, 0});
  ExpectNear(child_->up(), {-1, 0, 0});
}

TEST_F(TransformExtensionTest, TranposeAroundLocal2DKeepsTheRadiusAndDepth) {
  child_->SetLocalPosition({3, 0, 7});
  // The child is 2 away from the centre (1, 0). Angle 0 lies straight above it, giving (1, 2), and
  // angles grow clockwise, so 270 lies to the left at (-1, 0). The depth of 7 is untouched.
  TransformExtension::TranposeAroundLocal2D(*child_, {1, 0}, 0);
  ExpectNear(child_->localPosition(), {1, 2, 7});
  TransformExtension::TranposeAroundLocal2D(*child_, {1, 0}, 270);
  ExpectNear(child_->localPosition(), {-1, 0, 7});
}

TEST_F(TransformExtensionTest, SingleCoordinateSettersKeepTheOthers) {
  child_->SetLocalPosition({1, 2, 3});
  TransformExtension::setLocaPosX(*child_, 9);
  ExpectNear(child_->localPosition(), {9, 2, 3});
  TransformExtension::setLocaPosY(*child_, 8);
  TransformExtension::setLocaPosZ(*child_, 7);
  ExpectNear(child_->localPosition(), {9, 8, 7});
  TransformExtension::setLocalPosition2D(*child_, {4, 5});
  ExpectNear(child_->localPosition(), {4, 5, 7});
}

TEST_F(TransformExtensionTest, AddChildSitsAtTheParentsOrigin) {
  parent_->SetLocalScale({2, 2, 2});
  plat::GameObject* added = TransformExtension::AddChild(*parent_, "Pivot");
  EXPECT_EQ(added->name(), "Pivot");
  EXPECT_EQ(added->transform().parent(), parent_);
  ExpectNear(added->transform().localPosition(), Vec3::Zero());
  // The new child's own scale stays at one even under a parent scaled by 2, so it inherits that
  // scale instead of cancelling it.
  ExpectNear(added->transform().localScale(), Vec3::One());
  ExpectNear(added->transform().position(), {10, 0, 0});
  ExpectNear(added->transform().up(), parent_->up());
}

}  // namespace
