/*
 * Checks snapping a box against its surroundings by rays cast along its own axes. The fixture
 * makes a box 2 wide, 1 high and 1 deep that stands on its origin, and each test places blocks
 * around it, calls a snap and compares the resulting position and the cached directions.
 */
#include "tools/snapping/box_raycast_snap.h"

#include <gtest/gtest.h>

#include "board/elements/box_coffee_behavior.h"
#include "platform/log/log.h"
#include "platform/physics/box_collider.h"
#include "platform/scene/scene_graph.h"
#include "support/expect_vec.h"
#include "tools/support/tool_world.h"

namespace {

class BoxRaycastSnapTest : public ::testing::Test {
 protected:
  void SetUp() override {
    auto& box = tools.Box("Box", 4, {2, 1, 1});
    snap = box.gameObject().AddComponent<BoxRaycastSnap>();
    // Rays accept every layer, so a block needs no layer setup to be hit.
    snap->raycastLayer = plat::LayerMask::Everything();
  }

  // A block whose top face is at `top`, centred on (x, z).
  void AddBlock(const char* name, plat::Vec3 centre, plat::Vec3 size) {
    // `centre` is the middle of the block: at y -0.5 with height 1, the top face is at 0.
    plat::GameObject* block = tools.Object(name);
    block->transform().SetPosition(centre);
    block->AddComponent<plat::BoxCollider>()->SetSize(size);
  }

  tazzle::tools::testing::ToolWorld tools;
  BoxRaycastSnap* snap = nullptr;
};

TEST_F(BoxRaycastSnapTest, SnapDownPutsTheOriginOnAFloorThreeUnitsBelow) {
  snap->transform().SetPosition({1, 3, 2});
  AddBlock("Floor", {0, -0.5f, 0}, {20, 1, 20});
  // The capture has to exist before the snap, whose log line it is to hold.
  plat::LogCapture log;
  snap->SnapDown();
  plat::test::ExpectNear(snap->transform().position(), {1, 0, 2});
  EXPECT_TRUE(log.Contains("Floor")) << "the hit object is named";
  plat::test::ExpectNear(snap->cacheDirection, plat::Vec3::Down());
  plat::test::ExpectNear(snap->cacheDirectionRay, plat::Vec3::Down());
}

TEST_F(BoxRaycastSnapTest, ASnapWithNoHitWithinReachChangesNothing) {
  snap->transform().SetPosition({0, 0, 0});
  AddBlock("Far", {15, 0.5f, 0}, {2, 1, 1});  // 14 units away, the rays reach 10
  snap->SnapRight();
  snap->SnapUp();
  plat::test::ExpectNear(snap->transform().position(), {0, 0, 0});
}

TEST_F(BoxRaycastSnapTest, SidewaysTheNearestFlushPlaceWinsAndATurnedBoxSlidesAlongTheOtherAxis) {
  AddBlock("Near", {5, 0.5f, 0}, {2, 1, 1});
  AddBlock("Further", {8, 0.5f, 0}, {2, 1, 1});
  // The near block's left face is at 5 - 1 = 4 and the box is 1 wide to each side, so it stops at
  // x 3. The further block would have put it at 6.
  snap->SnapRight();
  plat::test::ExpectNear(snap->transform().position(), {3, 0, 0}, 1e-3f);

  // Turned a quarter, its right axis points to -z: the box moves along z.
  snap->transform().SetPosition({0, 0, 0});
  snap->transform().SetEulerAngles({0, 90, 0});
  // The near face is at z -5 + 1 = -4. Turned, the box has its half width of 1 along z and so
  // stops at -3.
  AddBlock("Behind", {0, 0.5f, -5}, {1, 1, 2});
  snap->SnapRight();
  plat::test::ExpectNear(snap->cacheDirectionRay, {0, 0, -1}, 1e-5f);
  plat::test::ExpectNear(snap->transform().position(), {0, 0, -4 + 1}, 1e-3f);
}

TEST_F(BoxRaycastSnapTest, AnAxisThatIsNoWorldAxisGivesOriginCornersAndKeepsTheRayDirection) {
  snap->transform().SetPosition({3, 3, 3});
  // No unit direction has this value, so any write to the field would show.
  snap->cacheDirectionRay = {0, 7, 0};
  const auto corners = snap->GetBoxColliderCorners(*snap->boxCollider(), {1, 1, 0});
  for (const plat::Vec3& corner : corners) plat::test::ExpectNear(corner, {0, 0, 0});
  plat::test::ExpectNear(snap->cacheDirectionRay, {0, 7, 0});
}

}  // namespace
