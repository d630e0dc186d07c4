/*
 * Arranges the children of an object in a centred grid on the x-z plane and checks their local
 * positions. Resort works out the column count when it is automatic, writes it back to columns and
 * then moves the children; with updateRealTime a child that joins triggers the same layout.
 * Children start at (9, 9, 9), a place the grid does not use, so an untouched child is easy to
 * tell.
 */
#include "tools/layout/grid_layout_3d.h"

#include <gtest/gtest.h>

#include <vector>

#include "platform/scene/scene_graph.h"
#include "support/expect_vec.h"
#include "tools/support/tool_world.h"

namespace {

using plat::Vec3;

TEST(GridLayout3DTest, ChildrenSitOnCentredRowsWithAShortLastRow) {
  struct Case {
    int children;
    int columns;
    std::vector<Vec3> positions;
  };
  // The column count is the smallest whole number whose square reaches the number of children: 5
  // gives 3, 4 gives 2. Neighbours are 2 apart, and the last two of five are centred by themselves
  // at x = -1 and 1.
  const std::vector<Case> cases{
      {5, 3, {{-2, 0, 1}, {0, 0, 1}, {2, 0, 1}, {-1, 0, -1}, {1, 0, -1}}},
      {4, 2, {{-1, 0, 1}, {1, 0, 1}, {-1, 0, -1}, {1, 0, -1}}},
      {1, 1, {{0, 0, 0}}},
      {0, 0, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.children) + " children");
    tazzle::tools::testing::ToolWorld tools;
    plat::GameObject* root = tools.Object("Grid");
    for (int i = 0; i < c.children; ++i) tools.Object("Child" + std::to_string(i), root)->transform().SetLocalPosition({9, 9, 9});
    auto* grid = root->AddComponent<GridLayout3D>();
    grid->Resort();
    EXPECT_EQ(grid->columns, c.columns);
    for (int i = 0; i < c.children; ++i) plat::test::ExpectNear(root->transform().GetChild(i)->localPosition(), c.positions[static_cast<size_t>(i)]);
  }
}

TEST(GridLayout3DTest, FixedColumnsBelowOneLayNothingOut) {
  tazzle::tools::testing::ToolWorld tools;
  plat::GameObject* root = tools.Object("Grid");
  tools.Object("Child", root)->transform().SetLocalPosition({9, 9, 9});
  auto* grid = root->AddComponent<GridLayout3D>();
  // With automatic columns one child would get one column and be moved, so the fixed count of 0
  // needs this switched off.
  grid->autoColumns = false;
  grid->columns = 0;
  grid->Resort();
  plat::test::ExpectNear(root->transform().GetChild(0)->localPosition(), {9, 9, 9});
}

TEST(GridLayout3DTest, ANewChildIsLaidOutOnlyWithUpdateRealTime) {
  for (const bool realTime : {true, false}) {
    SCOPED_TRACE(realTime ? "updateRealTime" : "no updateRealTime");
    tazzle::tools::testing::ToolWorld tools;
    plat::GameObject* root = tools.Object("Grid");
    auto* grid = root->AddComponent<GridLayout3D>();
    grid->updateRealTime = realTime;
    plat::GameObject* first = tools.Object("First", root);
    // The position is set after First has joined, so a change from here on can come just from the
    // joining of Second.
    first->transform().SetLocalPosition({9, 9, 9});
    plat::GameObject* second = tools.Object("Second");
    second->transform().SetParent(&root->transform(), false);
    if (realTime) {
      plat::test::ExpectNear(first->transform().localPosition(), {-1, 0, 0});
      plat::test::ExpectNear(second->transform().localPosition(), {1, 0, 0});
    } else {
      plat::test::ExpectNear(first->transform().localPosition(), {9, 9, 9});
    }
  }
}

}  // namespace
