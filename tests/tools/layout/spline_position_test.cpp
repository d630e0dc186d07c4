/*
 * Places slots at equal steps along a spline and checks their world positions and the share of the
 * length they store. Resort goes through the children in order and gives slot i the distance i
 * times the step, divided by the spline's length; a child that joins sets off the same layout. A
 * child without a slot is skipped with a log line, and a spline without length moves nothing.
 */
#include "tools/layout/spline_position.h"

#include <gtest/gtest.h>

#include "board/elements/slot_conveyor.h"
#include "platform/log/log.h"
#include "platform/scene/scene_graph.h"
#include "platform/spline/spline_component.h"
#include "support/expect_vec.h"
#include "tools/support/tool_world.h"

namespace {

class SplinePositionTest : public ::testing::Test {
 protected:
  void SetUp() override {
    plat::GameObject* path = tools.Object("Path");
    // The path is shifted by 5 along z while the slots' root is not, so the expected z of 5 proves
    // that spline points are taken in world space.
    path->transform().SetPosition({0, 0, 5});
    spline = path->AddComponent<plat::SplineComponent>();
    spline->SetPoints({{0, 0, 0}, {10, 0, 0}});
    root = tools.Object("Slots");
    layout = root->AddComponent<Qorv::Tazzle::SplinePosition>();
    layout->distance = 0.5f;
    layout->spline = spline;
  }

  Qorv::Tazzle::SlotConveyor& AddSlot(int index) {
    return *tools.Object("Slot" + std::to_string(index), root)->AddComponent<Qorv::Tazzle::SlotConveyor>();
  }

  tazzle::tools::testing::ToolWorld tools;
  plat::SplineComponent* spline = nullptr;
  plat::GameObject* root = nullptr;
  Qorv::Tazzle::SplinePosition* layout = nullptr;
};

TEST_F(SplinePositionTest, SlotsAreDistanceApartAndKnowTheirShareOfTheLength) {
  std::vector<Qorv::Tazzle::SlotConveyor*> slots;
  for (int i = 0; i < 4; ++i) slots.push_back(&AddSlot(i));
  layout->Resort();
  for (int i = 0; i < 4; ++i) {
    SCOPED_TRACE("slot " + std::to_string(i));
    // The step is 0.5 on a length of 10, a share of 0.05 per slot; slot 3 stores 0.15 and stands
    // at x = 1.5.
    EXPECT_NEAR(slots[static_cast<size_t>(i)]->CurrentDistance(), 0.05f * static_cast<float>(i), 1e-6f);
    plat::test::ExpectNear(slots[static_cast<size_t>(i)]->transform().position(),
                           {0.5f * static_cast<float>(i), 0, 5}, 1e-3f);
  }
}

TEST_F(SplinePositionTest, ANewSlotIsPlacedWhenItJoinsAndAChildWithoutASlotIsSkipped) {
  AddSlot(0);
  // The slot component exists before the object gets its parent, so the layout run by the joining
  // finds it.
  auto* added = tools.Object("Joining")->AddComponent<Qorv::Tazzle::SlotConveyor>();
  added->transform().SetParent(&root->transform(), false);
  EXPECT_NEAR(added->CurrentDistance(), 0.05f, 1e-6f) << "laid out as it joined";
  plat::test::ExpectNear(added->transform().position(), {0.5f, 0, 5}, 1e-3f);

  plat::LogCapture log;
  tools.Object("Decoration", root)->transform().SetLocalPosition({7, 7, 7});
  EXPECT_EQ(log.Count("skipped Decoration"), 1u);
}

TEST_F(SplinePositionTest, ASplineWithoutLengthLaysNothingOut) {
  // Both points coincide, so the length is 0 and a share of it cannot be computed.
  spline->SetPoints({{1, 0, 0}, {1, 0, 0}});
  Qorv::Tazzle::SlotConveyor& slot = AddSlot(0);
  // The value is set after the slot has joined, so an unchanged 0.7 shows that Resort wrote
  // nothing.
  slot.SetCurrentDistance(0.7f);
  plat::LogCapture log;
  layout->Resort();
  EXPECT_TRUE(log.Contains("has no length"));
  EXPECT_FLOAT_EQ(slot.CurrentDistance(), 0.7f);
}

}  // namespace
