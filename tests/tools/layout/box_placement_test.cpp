/*
 * Lays boxes around the four sides of a rectangle and checks which box lands where. Each side's
 * length is split into sums of 2, 3 and 5, the sums are shuffled, and the first one the remaining
 * boxes can supply is placed; boxes left over stay in sortBox. The sides are filled in the order
 * bottom, right, top, left, so an earlier side decides what a later one can use. A scripted random
 * source makes the shuffles repeatable.
 */
#include "tools/layout/box_placement.h"

#include <gtest/gtest.h>

#include <vector>

#include "board/elements/box_coffee_behavior.h"
#include "platform/log/log.h"
#include "platform/random/random.h"
#include "platform/scene/scene_graph.h"
#include "support/expect_vec.h"
#include "tools/support/tool_world.h"

namespace {

using Combinations = std::vector<std::vector<int32_t>>;

TEST(BoxPlacementTest, CombinationsAreEveryMultisetInTheOrderOfTheNumbers) {
  struct Case {
    int32_t target;
    Combinations expected;
  };
  // An empty combination and no combination are different results: target 0 is reached by taking
  // nothing, while 1 and -1 cannot be reached at all.
  const std::vector<Case> cases{
      {10, {{2, 2, 2, 2, 2}, {2, 2, 3, 3}, {2, 3, 5}, {5, 5}}},
      {8, {{2, 2, 2, 2}, {2, 3, 3}, {3, 5}}},
      {3, {{3}}},
      {0, {{}}},
      {1, {}},
      {-1, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("target " + std::to_string(c.target));
    EXPECT_EQ(BoxPlacement::FindCombinations({2, 3, 5}, c.target), c.expected);
  }
}

class BoxRingTest : public ::testing::Test {
 protected:
  // Boxes one unit deep, as long as their length in units.
  Qorv::Tazzle::BoxCoffeeBehavior& AddBox(int units) {
    const int index = static_cast<int>(ring->boxSizes.size());
    auto& box = tools.Box("Box" + std::to_string(index), units * 2, {static_cast<float>(units), 1, 1}, root);
    ring->boxSizes.emplace_back(&box);
    return box;
  }

  void SetUp() override {
    // No values are pushed into the scripted source, so the shuffles run on its default draws.
    previous = plat::Random::SetSource(random);
    root = tools.Object("Ring");
    ring = root->AddComponent<BoxPlacement>();
  }
  void TearDown() override { plat::Random::SetSource(previous); }

  tazzle::tools::testing::ToolWorld tools;
  std::shared_ptr<plat::ScriptedRandom> random = std::make_shared<plat::ScriptedRandom>();
  std::shared_ptr<plat::RandomSource> previous;
  plat::GameObject* root = nullptr;
  BoxPlacement* ring = nullptr;
};

// Every shuffle draw takes the low end, which rotates a list by one: the
// bottom's [2,2,2,2,2] [2,2,3,3] [2,3,5] [5,5] are tried as [2,2,3,3] first.
TEST_F(BoxRingTest, TenByFiveFillsBottomRightAndTopAndLeavesTheLeftSideEmpty) {
  // With width 10 and height 5 the sides are 10, 3, 8 and 1 long. For the top the boxes 3, 5 and 2
  // are left: [2,3,3] comes first after the shuffle but needs a second 3, so [3,5] is used.
  for (int units : {2, 2, 3, 3, 3, 3, 5}) AddBox(units);
  auto& spare = AddBox(2);
  ring->PlaceBoxes();

  std::vector<plat::Vec3> placed;
  for (const auto& ref : ring->boxSizes) placed.push_back(ref->transform().position());
  // Bottom (10): 2, 2, 3, 3 along +x from (0, 0).
  plat::test::ExpectNear(placed[0], plat::Vec3(1, 0, 0), 1e-5f);
  // Positions are box centres: the two 2s end at x = 4, so the following 3 sits at 4 + 1.5 = 5.5.
  plat::test::ExpectNear(placed[1], plat::Vec3(3, 0, 0), 1e-5f);
  plat::test::ExpectNear(placed[2], plat::Vec3(5.5f, 0, 0), 1e-5f);
  plat::test::ExpectNear(placed[3], plat::Vec3(8.5f, 0, 0), 1e-5f);
  // Right (3): one box along +z from (9.5, 0.5), turned.
  plat::test::ExpectNear(placed[4], plat::Vec3(9.5f, 0, 2), 1e-5f);
  plat::test::ExpectNear(ring->boxSizes[4]->transform().localEulerAngles(), plat::Vec3(0, 90, 0), 1e-3f);
  // Top (8): 3 then 5 along -x from (9, 3).
  plat::test::ExpectNear(placed[5], plat::Vec3(7.5f, 0, 3), 1e-5f);
  plat::test::ExpectNear(placed[6], plat::Vec3(3.5f, 0, 3), 1e-5f);
  // Left (1) has no combination: the spare 2 stays where it was.
  plat::test::ExpectNear(spare.transform().position(), plat::Vec3(0, 0, 0), 1e-6f);
  EXPECT_EQ(ring->sortBox.size(), 1u);
}

TEST_F(BoxRingTest, ASideTargetOfZeroTakesNoBoxAndTheRingGoesOn) {
  ring->rectangleWidth = 4;
  ring->rectangleHeight = 2;  // right side 0, left side -2
  for (int units : {2, 2, 2}) AddBox(units);
  ring->PlaceBoxes();
  EXPECT_TRUE(ring->sortBox.empty()) << "bottom 4 = 2 + 2, right nothing, top 2";
  // The top row starts at x = 4 - 1 = 3 and runs backwards, so the centre of a 2 lies at 3 - 1 =
  // 2; its z is 2 - 2 = 0.
  plat::test::ExpectNear(ring->boxSizes[2]->transform().position(), plat::Vec3(2, 0, 0), 1e-5f);
}

TEST_F(BoxRingTest, BoxesWithoutCollidersAreSkippedWithOneLineEach) {
  plat::LogCapture log;
  // The object is made without the box helper, so it has the behaviour but no collider to take a
  // size from.
  auto* bare = tools.Object("Bare", root)->AddComponent<Qorv::Tazzle::BoxCoffeeBehavior>();
  ring->boxSizes.emplace_back(bare);
  ring->PlaceBoxes();
  EXPECT_EQ(log.Count("skipped Bare"), 1u);
  EXPECT_EQ(log.Count("has no box to lay out"), 1u);
}

}  // namespace
