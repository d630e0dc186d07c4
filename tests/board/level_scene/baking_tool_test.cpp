// Layout templates as scene objects, baked by walking their hierarchy.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "board/level_data/layout_bake.h"
#include "board/level_data/level_container.h"
#include "board/level_data/level_data_files.h"
#include "board/level_scene/baking_tool.h"
#include "board/level_scene/layout_objects.h"
#include "board/support/level_scene_run.h"
#include "platform/scene/scene_graph.h"
#include "platform/world/world.h"

namespace Qorv::Tazzle {
namespace {

// Builds small layout templates by hand, turns them into scene objects with BuildLayoutObjects and
// compares what Bake returns with written-out layers, boxes and obstacles. The helpers return
// LayoutNode values that a test nests through `children`. Nesting copies the node, so a node has
// to be complete before it is put into its parent. The last test has no hand-written expectations:
// it bakes the shipped templates a second time with BakeLayout, straight from the records, and
// requires both walks to agree.
LayoutNode BoxNode(int32_t type, int32_t colour, plat::Vec3 position, plat::Vec3 rotation = {}) {
  LayoutNode node;
  node.name = "Box";
  node.position = position;
  node.rotation = rotation;
  node.components.push_back(BoxFields{.typeBox = type, .id = colour, .isHiding = false});
  return node;
}

LayoutNode Node(std::string name, plat::Vec3 position = {}, plat::Vec3 rotation = {}) {
  LayoutNode node;
  node.name = std::move(name);
  node.position = position;
  node.rotation = rotation;
  return node;
}

// Leaves tunnelID at its default, so an id found on such a box after the bake was put there by the
// bake.
BoxInfo Record(int32_t type, int32_t colour) {
  BoxInfo box;
  box.typeBox = type;
  box.colorBox = colour;
  return box;
}

// The root stands at z = 1, so a bake that forgot the root's transform would show: a box at local
// {-1, 0, 0} has to come out at {-1, 0, 1}. `level` is the index of the table entry that BakeLevel
// fills.
LayoutTemplate Template(int32_t level) {
  LayoutTemplate t;
  t.file = "test";
  t.root.name = "Level";
  t.root.position = {0, 0, 1};
  t.root.components.push_back(BakingToolFields{.level = level});
  return t;
}

// GoogleTest makes a new fixture for each test, so objects built by one test are not in the world
// of the next.
class BakingToolTest : public ::testing::Test {
 protected:
  plat::World world;
};

TEST_F(BakingToolTest, LayersInChildOrderWithWorldPlacement) {
  LayoutTemplate t = Template(0);
  LayoutNode first = Node("Layer1");
  first.children = {BoxNode(0, 1, {-1, 0, 0}), BoxNode(1, 2, {1, 0, 0}, {0, -90, 0})};
  LayoutNode decor = Node("Decor");
  decor.children = {BoxNode(2, 3, {0, 0, 0})};
  LayoutNode second = Node("Layer2", {0, 1.2f, 0});
  second.children = {BoxNode(0, 4, {0, 0, 0})};
  // The list copies the three nodes; changing `first` or `second` after this line would not reach
  // the template.
  t.root.children = {first, decor, second};

  BakingTool* tool = BuildLayoutObjects(t, nullptr);
  // The assertion ends the test here on null, before the pointer is used below.
  ASSERT_NE(tool, nullptr);
  EXPECT_FALSE(tool->gameObject().activeSelf()) << "a template does not play";
  const BakedLayout baked = tool->Bake();
  // Three children give two layers: Decor holds a box as well, but neither it nor its box may
  // appear in the result.
  ASSERT_EQ(baked.boxLayers.size(), 2u);
  ASSERT_EQ(baked.boxLayers[0].boxes.size(), 2u);
  EXPECT_EQ(baked.boxLayers[0].boxes[0].pos, (plat::Vec3{-1, 0, 1}));
  // Angles come back in the range from 0 to 360, so the -90 given above reads as 270.
  EXPECT_EQ(baked.boxLayers[0].boxes[1].rotation, (plat::Vec3{0, 270, 0}));
  ASSERT_EQ(baked.boxLayers[1].boxes.size(), 1u);
  EXPECT_EQ(baked.boxLayers[1].boxes[0].colorBox, 4);
  // The sum of three levels: the box adds nothing, Layer2 adds y = 1.2 and the root adds z = 1.
  EXPECT_EQ(baked.boxLayers[1].boxes[0].pos, (plat::Vec3{0, 1.2f, 1}));
}

TEST_F(BakingToolTest, TunnelBoxesJoinTheLastLayer) {
  LayoutTemplate t = Template(0);
  LayoutNode layer = Node("Layer1");
  layer.children = {BoxNode(0, 1, {0, 0, 0})};
  LayoutNode tunnel = Node("Tunnel", {3, 0, 0}, {0, -90, 0});
  tunnel.components.push_back(
      TunnelFields{.id = 7, .boxes = {Record(0, 2), Record(1, 3), Record(2, 4)}});
  // Added to the layer and not to the root, as the tunnel's boxes are expected in that layer's
  // list.
  layer.children.push_back(tunnel);
  t.root.children = {layer};

  const BakedLayout baked = BuildLayoutObjects(t, nullptr)->Bake();
  ASSERT_EQ(baked.boxLayers.size(), 1u);
  const auto& boxes = baked.boxLayers[0].boxes;
  // One box standing in the layer plus the three records held by the tunnel, in that order; the
  // checks below rely on it.
  ASSERT_EQ(boxes.size(), 4u);
  EXPECT_TRUE(boxes[0].StandsOnBoard());
  // The obstacle keeps its id as the number 7, while the boxes refer to it by the text "7".
  for (size_t i = 1; i < 4; ++i) EXPECT_EQ(boxes[i].tunnelID, "7");
  ASSERT_EQ(baked.ObstacleInfos.size(), 1u);
  EXPECT_EQ(baked.ObstacleInfos[0].type, ObstacleType::Tunnel);
  EXPECT_EQ(baked.ObstacleInfos[0].id, 7);
  // Unlike the box positions, the obstacle's position does not include the root's z = 1.
  EXPECT_EQ(baked.ObstacleInfos[0].pos, (plat::Vec3{3, 0, 0}));
  EXPECT_EQ(baked.ObstacleInfos[0].rotation, (plat::Vec3{0, 270, 0}));
}

TEST_F(BakingToolTest, BakeGrowsTheTableToItsEntry) {
  LevelContainer table;
  // Entries 0 and 1 exist and the template is for entry 2, one past the end, so the table has to
  // grow to three.
  table.levels.resize(2);
  LayoutTemplate t = Template(2);
  LayoutNode layer = Node("Layer1");
  layer.children = {BoxNode(0, 1, {0, 0, 0})};
  t.root.children = {layer};
  BuildLayoutObjects(t, nullptr)->BakeLevel(table);
  ASSERT_EQ(table.levels.size(), 3u);
  EXPECT_EQ(table.levels[2].boxLayers.size(), 1u);
}

// The hierarchy walk and the record walk of the level data agree on every
// shipped template.
TEST_F(BakingToolTest, ObjectBakeMatchesTheRecordBakeOfShippedTemplates) {
  std::vector<DataError> errors;
  const LevelDataSet data = ReadLevelDataFiles(testing::ShippedLevelData(), errors);
  ASSERT_TRUE(errors.empty());
  for (const auto* list : {&data.layouts.oldVisualLevel, &data.layouts.newVisualLevel}) {
    for (const LayoutTemplate& layout : *list) {
      const BakedLayout expected = BakeLayout(layout.root);
      const BakedLayout baked = BuildLayoutObjects(layout, nullptr)->Bake();
      // Sizes are asserted before the loops because both sides are read with the same index.
      ASSERT_EQ(baked.boxLayers.size(), expected.boxLayers.size()) << layout.file;
      for (size_t l = 0; l < baked.boxLayers.size(); ++l) {
        const auto& got = baked.boxLayers[l].boxes;
        const auto& want = expected.boxLayers[l].boxes;
        ASSERT_EQ(got.size(), want.size()) << layout.file;
        for (size_t b = 0; b < got.size(); ++b) {
          EXPECT_EQ(got[b].colorBox, want[b].colorBox) << layout.file;
          EXPECT_EQ(got[b].tunnelID, want[b].tunnelID) << layout.file;
          EXPECT_NEAR((got[b].pos - want[b].pos).Length(), 0.0f, 1e-4f) << layout.file;
          // Positions and angles pass through transforms on one side only, so they are compared
          // with a tolerance. The angles are subtracted as plain numbers: 359.99 against 0 would
          // fail, although the directions nearly match.
          EXPECT_NEAR((got[b].rotation - want[b].rotation).Length(), 0.0f, 1e-2f) << layout.file;
        }
      }
      ASSERT_EQ(baked.ObstacleInfos.size(), expected.ObstacleInfos.size()) << layout.file;
      for (size_t o = 0; o < baked.ObstacleInfos.size(); ++o) {
        EXPECT_EQ(baked.ObstacleInfos[o].id, expected.ObstacleInfos[o].id) << layout.file;
        EXPECT_EQ(baked.ObstacleInfos[o].type, expected.ObstacleInfos[o].type) << layout.file;
      }
    }
  }
}

}  // namespace
}  // namespace Qorv::Tazzle
