/*
 * Packs box footprints into a rectangular bin and checks where the boxes end up. Test draws one
 * number per box to choose how its footprint lies, packs the footprints, and turns the packed
 * rectangles into positions shifted by offset. Packed footprints are kept in rects, and boxes that
 * found no place stay in executeBoxes and go to the local origin. One unit of bin size stands for
 * 100 packing units.
 */
#include "tools/layout/packing_test.h"

#include <gtest/gtest.h>

#include "board/elements/box_coffee_behavior.h"
#include "platform/random/random.h"
#include "platform/scene/scene_graph.h"
#include "support/expect_vec.h"
#include "tools/support/tool_world.h"

namespace {

class PackingTestTest : public ::testing::Test {
 protected:
  void SetUp() override {
    previous = plat::Random::SetSource(random);
    plat::GameObject* root = tools.Object("Packing");
    packing = root->AddComponent<Qorv::Tazzle::PackingTest>();
    packing->offset = {10, 0, 20};
    for (const auto& [name, places, length] : {std::tuple{"Four", 4, 2.0f}, {"Six", 6, 3.0f}, {"Ten", 10, 5.0f}}) {
      auto& box = tools.Box(name, places, {length, 1, 2}, root);
      // Starting away from the origin makes the reset of an unplaced box visible.
      box.transform().SetLocalPosition({7, 7, 7});
      packing->boxes.emplace_back(&box);
    }
  }
  void TearDown() override { plat::Random::SetSource(previous); }

  tazzle::tools::testing::ToolWorld tools;
  std::shared_ptr<plat::ScriptedRandom> random = std::make_shared<plat::ScriptedRandom>();
  std::shared_ptr<plat::RandomSource> previous;
  Qorv::Tazzle::PackingTest* packing = nullptr;
};

TEST_F(PackingTestTest, AOneByOneBinPlacesNothingAndEveryBoxGoesToTheOrigin) {
  packing->size = {1, 1};
  packing->Test();
  EXPECT_TRUE(packing->rects.empty()) << "every footprint is at least 200 on both sides";
  EXPECT_EQ(packing->executeBoxes.size(), 3u);
  // The offset of (10, 0, 20) is not added for a box without a place.
  for (const auto& box : packing->boxes) plat::test::ExpectNear(box->transform().localPosition(), {0, 0, 0});
}

TEST_F(PackingTestTest, ATwoByTwoBinTakesOnlyTheFourPlaceFootprintOnce) {
  // The bin is 200 x 200, which the four-place footprint fills exactly; the longer ones need more
  // than 200 on one side.
  packing->size = {2, 2};
  random->PushInt(1);  // the four-place footprint stands (200 x 200 either way)
  random->PushInt(0);
  random->PushInt(1);
  packing->Test();
  ASSERT_EQ(packing->rects.size(), 1u);
  EXPECT_EQ(packing->rects[0], plat::Rect(0, 0, 200, 200));
  ASSERT_EQ(packing->executeBoxes.size(), 2u);
  EXPECT_EQ(packing->executeBoxes[0]->name(), "Six");
  // At the bin's corner: half the box's size plus the offset, with depth u = 2 per 100 units.
  const auto& four = *packing->boxes[0];
  // The box measures 2 x 1 x 2, so its centre is half of that from the corner: x = 1 + 10 = 11, y
  // = 0.5, z = 1 + 20 = 21.
  plat::test::ExpectNear(four.transform().position(), {0 + 1 + 10, 0.5f, 0 + 1 + 20});
  plat::test::ExpectNear(packing->boxes[1]->transform().localPosition(), {0, 0, 0});
}

TEST_F(PackingTestTest, FootprintsAreTurnedByTheDrawsAndBoxesByTheirPackedPlace) {
  packing->size = {10, 10};
  packing->Test();
  EXPECT_EQ(packing->rects.size(), 3u) << "all three fit a 1000 x 1000 bin";
  EXPECT_TRUE(packing->executeBoxes.empty());
  for (const plat::Rect& r : packing->rects) EXPECT_GE(r.width, r.height) << "every draw of 0 lays a footprint long";

  random->PushInt(1);
  random->PushInt(1);
  random->PushInt(1);
  // The second run uses the same component, and a count of 3 rather than 6 shows that the
  // rectangles of the first run were dropped.
  packing->Test();
  ASSERT_EQ(packing->rects.size(), 3u);
  for (const auto& box : packing->boxes) {
    if (box->Capacity() == 4) continue;  // square: upright either way
    EXPECT_NEAR(box->transform().eulerAngles().y, 90, 1e-3f) << box->name() << " lies along z";
  }
}

}  // namespace
