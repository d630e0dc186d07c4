/*
 * Bakes small layout trees built in memory and checks the level records that come out. BakeLayout
 * turns one root into box layers and obstacles, BakeLevel writes that result into the table entry
 * its root names, and BakeLayouts chooses between a level's old and new template by the configured
 * rows. Boxes under layer nodes keep their child order and get world placement, while boxes held
 * by tunnels are appended to the last layer and linked to their tunnel by id.
 */
#include "board/level_data/layout_bake.h"

#include <gtest/gtest.h>

#include "platform/log/log.h"

namespace Qorv::Tazzle {
namespace {

using plat::Vec3;

// Composing turned parents leaves small rounding errors, so placements that went through a
// rotation are compared per axis with a tolerance.
void ExpectNear(Vec3 actual, Vec3 expected) {
  EXPECT_NEAR(actual.x, expected.x, 1e-4f);
  EXPECT_NEAR(actual.y, expected.y, 1e-4f);
  EXPECT_NEAR(actual.z, expected.z, 1e-4f);
}

// The colour goes into the component's id field; the bake copies it to colorBox, which is what the
// tests read back.
LayoutNode BoxNode(std::string name, Vec3 position, int32_t typeBox, int32_t colour, Vec3 rotation = {}) {
  return {.name = std::move(name), .position = position, .rotation = rotation, .scale = Vec3::One(), .active = true,
          .components = {BoxFields{.typeBox = typeBox, .id = colour, .isHiding = false}}, .children = {}};
}

// Carries no component, so what it means to the bake depends on its name and children: "Layer1"
// becomes a layer, "Decor" does not.
LayoutNode Group(std::string name, std::vector<LayoutNode> children, Vec3 position = {}) {
  return {.name = std::move(name), .position = position, .rotation = {}, .scale = Vec3::One(), .active = true,
          .components = {}, .children = std::move(children)};
}

// The boxes are plain records inside the component, not child nodes, so they have no placement of
// their own in the tree.
LayoutNode TunnelNode(int32_t id, Vec3 position, std::vector<BoxInfo> boxes) {
  LayoutNode node = Group("Tunnel" + std::to_string(id), {}, position);
  node.components.push_back(TunnelFields{.id = id, .boxes = std::move(boxes)});
  return node;
}

// The level here is the zero-based index of the table entry, one less than the level number:
// Template(2, ...) fills levels[2], which is level 3.
LayoutTemplate Template(int32_t level, std::vector<LayoutNode> children, std::string file = "t.json") {
  LayoutNode root = Group("Level", std::move(children));
  root.components.push_back(BakingToolFields{.level = level});
  return {std::move(file), std::move(root)};
}

// Leaves tunnelID at its default; the bake fills it in with the id of the tunnel that holds the
// record.
BoxInfo Record(int32_t typeBox, int32_t colour) {
  BoxInfo box;
  box.typeBox = typeBox;
  box.colorBox = colour;
  return box;
}

// The box under "Decor" is skipped because its parent is no layer, and "NoBox" adds nothing
// because it has no box component. That leaves two layers with two boxes and one box.
TEST(LayoutBake, TakesBoxesFromLayerChildrenInChildOrder) {
  const auto layout = Template(0, {Group("Layer1", {BoxNode("A", {1, 0, 2}, 0, 3), BoxNode("B", {-1, 0, 0}, 2, 5)}),
                                   Group("Decor", {BoxNode("Stray", {0, 0, 0}, 1, 1)}),
                                   Group("Layer2", {BoxNode("C", {0, 0, 0}, 1, 4), Group("NoBox", {})})});
  const BakedLayout baked = BakeLayout(layout.root);
  ASSERT_EQ(baked.boxLayers.size(), 2u);
  ASSERT_EQ(baked.boxLayers[0].boxes.size(), 2u);
  EXPECT_EQ(baked.boxLayers[0].boxes[0].colorBox, 3);
  EXPECT_EQ(baked.boxLayers[0].boxes[1].typeBox, 2);
  ASSERT_EQ(baked.boxLayers[1].boxes.size(), 1u);
  EXPECT_EQ(baked.boxLayers[1].boxes[0].colorBox, 4);
  EXPECT_TRUE(baked.ObstacleInfos.empty());
}

TEST(LayoutBake, StoresWorldPlacementOfBoxes) {
  LayoutNode layer = Group("Layer2", {BoxNode("A", {2, 0, 1}, 0, 0, {0, -90, 0})}, {0, 1.2f, 0});
  LayoutNode root = Group("Level", {layer}, {10, 0, 0});
  root.rotation = {0, 90, 0};
  root.components.push_back(BakingToolFields{.level = 0});
  const BoxInfo box = BakeLayout(root).boxLayers.at(0).boxes.at(0);
  // Local (2, 1.2, 1) turned 90 degrees about y is (1, 1.2, -2), then moved by the root.
  ExpectNear(box.pos, {11, 1.2f, -2});
  // The root's 90 degrees and the box's own -90 add up to 0, which shows that the stored rotation
  // is the world one.
  ExpectNear(box.rotation, {0, 0, 0});
  ExpectNear(box.scale, Vec3::One());
}

// Angles are brought into the range from 0 up to but not including 360: -90 becomes 270, 450
// becomes 90, and 360 becomes 0.
TEST(LayoutBake, StoresRotationsFrom0To360) {
  const auto layout = Template(0, {Group("Layer1", {BoxNode("A", {}, 0, 0, {0, -90, 0}), BoxNode("B", {}, 0, 0, {0, 450, 0}),
                                                    BoxNode("C", {}, 0, 0, {0, 360, 0})})});
  const BakedLayout baked = BakeLayout(layout.root);
  const auto& boxes = baked.boxLayers.at(0).boxes;
  EXPECT_EQ(boxes[0].rotation, (Vec3{0, 270, 0}));
  EXPECT_EQ(boxes[1].rotation, (Vec3{0, 90, 0}));
  EXPECT_EQ(boxes[2].rotation, (Vec3{0, 0, 0}));
}

// The tunnel stands under Layer1, yet its three boxes follow the one box of Layer2, giving 1 and 4
// boxes. The order inside the tunnel is kept after the layer's own boxes.
TEST(LayoutBake, PutsTunnelBoxesAtTheEndOfTheLastLayer) {
  LayoutNode tunnel = TunnelNode(7, {-4, 0, 2}, {Record(0, 1), Record(1, 2), Record(2, 3)});
  tunnel.rotation = {0, -90, 0};
  const auto layout = Template(0, {Group("Layer1", {BoxNode("A", {}, 0, 0), tunnel}),
                                   Group("Layer2", {BoxNode("B", {0, 0, 0}, 1, 4)})});
  const BakedLayout baked = BakeLayout(layout.root);
  ASSERT_EQ(baked.boxLayers.size(), 2u);
  EXPECT_EQ(baked.boxLayers[0].boxes.size(), 1u);
  const auto& last = baked.boxLayers[1].boxes;
  ASSERT_EQ(last.size(), 4u);
  EXPECT_TRUE(last[0].StandsOnBoard());
  for (int i = 1; i <= 3; ++i) {
    // The link is the obstacle's numeric id written as text, so 7 on the obstacle matches "7" on
    // its boxes.
    EXPECT_EQ(last[static_cast<size_t>(i)].tunnelID, "7");
    EXPECT_EQ(last[static_cast<size_t>(i)].colorBox, i);
  }
  ASSERT_EQ(baked.ObstacleInfos.size(), 1u);
  const ObstacleInfo& obstacle = baked.ObstacleInfos[0];
  EXPECT_EQ(obstacle.type, ObstacleType::Tunnel);
  EXPECT_EQ(obstacle.id, 7);
  // Obstacles keep the local position, unlike boxes, which are stored in world space.
  EXPECT_EQ(obstacle.pos, (Vec3{-4, 0, 2}));  // local to its parent
  EXPECT_EQ(obstacle.rotation, (Vec3{0, 270, 0}));
  EXPECT_EQ(obstacle.data, nullptr);
}

TEST(LayoutBake, ChainTunnelCarriesItsDataInHierarchyOrder) {
  ChainTunnelData data;
  data.startPos = {-4, 0, 0};
  data.endPos = {4, 0, 0};
  data.endPoint = {4, 0, 0};
  // Nesting the plain tunnel below the chain fixes the expected order: the parent is visited
  // before its child, so obstacles and boxes come out as 1, then 2.
  LayoutNode chain = Group("Chain", {TunnelNode(2, {}, {Record(0, 6)})});  // a tunnel below the chain
  chain.components.push_back(ChainTunnelFields{.id = 1, .boxes = {Record(1, 5)}, .data = data});
  const auto layout = Template(0, {Group("Layer1", {chain})});
  const BakedLayout baked = BakeLayout(layout.root);
  ASSERT_EQ(baked.ObstacleInfos.size(), 2u);
  EXPECT_EQ(baked.ObstacleInfos[0].type, ObstacleType::Garage);
  ASSERT_NE(baked.ObstacleInfos[0].ChainData(), nullptr);
  EXPECT_EQ(*baked.ObstacleInfos[0].ChainData(), data);
  EXPECT_EQ(baked.ObstacleInfos[1].id, 2);
  const auto& boxes = baked.boxLayers.at(0).boxes;
  ASSERT_EQ(boxes.size(), 2u);
  EXPECT_EQ(boxes[0].tunnelID, "1");
  EXPECT_EQ(boxes[1].tunnelID, "2");
}

// With no layer to append to, the bake makes one, since the tunnel's boxes would otherwise be
// lost.
TEST(LayoutBake, TunnelsWithoutLayersKeepTheirBoxes) {
  const auto layout = Template(0, {TunnelNode(3, {}, {Record(0, 1)})});
  const BakedLayout baked = BakeLayout(layout.root);
  ASSERT_EQ(baked.boxLayers.size(), 1u);
  ASSERT_EQ(baked.boxLayers[0].boxes.size(), 1u);
  EXPECT_EQ(baked.boxLayers[0].boxes[0].tunnelID, "3");
}

TEST(LayoutBake, GrowsTheTableForATemplatePastItsEnd) {
  LevelContainer table;
  table.levels.resize(2);
  table.levels[1].indexMap = 4;
  // Index 2 lies just past a table of two entries, so the table grows to three instead of the
  // template being refused.
  BakeLevel(Template(2, {Group("Layer1", {BoxNode("A", {}, 0, 3)})}), table);
  ASSERT_EQ(table.levels.size(), 3u);
  EXPECT_EQ(table.levels[2].boxLayers.at(0).boxes.at(0).colorBox, 3);

  BakeLevel(Template(1, {Group("Layer1", {BoxNode("A", {}, 1, 6)})}), table);
  EXPECT_EQ(table.levels.size(), 3u);
  EXPECT_EQ(table.levels[1].indexMap, 4);  // the bake rewrites layers and obstacles only
  EXPECT_EQ(table.levels[1].boxLayers.at(0).boxes.at(0).colorBox, 6);
}

// A root without the baking component, a negative index and the largest int32 are each refused
// with one log line, and the table keeps its size and content. The last would otherwise ask for
// more than two billion entries.
TEST(LayoutBake, RefusesTemplatesThatNameNoEntry) {
  LevelContainer table;
  table.levels.resize(1);
  plat::LogCapture log;
  LayoutTemplate noTool{"none.json", Group("Level", {Group("Layer1", {BoxNode("A", {}, 0, 3)})})};
  BakeLevel(noTool, table);
  BakeLevel(Template(-1, {}, "negative.json"), table);
  BakeLevel(Template(std::numeric_limits<int32_t>::max(), {}, "huge.json"), table);
  EXPECT_EQ(table.levels.size(), 1u);
  EXPECT_TRUE(table.levels[0].boxLayers.empty());
  EXPECT_EQ(log.Count("names no level-table entry"), 3u);
  EXPECT_TRUE(log.Contains("huge.json"));
}

// The colour of a level's first box tells which template was baked: for level 5, 5 means the old
// one, 15 the new one and -1 that nothing was baked.
class LayoutChoice : public ::testing::Test {
 protected:
  // Level N's old template holds one box of colour N, its new one colour 10 + N.
  LayoutChoice() {
    // Levels 1, 2, 4 and 6 get a table entry but no template, so a row that names one of them has
    // nothing to bake.
    for (int32_t level : {3, 5}) {
      lists.oldVisualLevel.push_back(Template(level - 1, {Group("Layer1", {BoxNode("A", {}, 0, level)})}));
      lists.newVisualLevel.push_back(Template(level - 1, {Group("Layer1", {BoxNode("A", {}, 0, 10 + level)})}));
    }
    table.levels.resize(6);
  }
  // Takes a level number counted from 1 and needs it to lie inside the table.
  int32_t ColourOf(int32_t level) const {
    const auto& layers = table.levels[static_cast<size_t>(level - 1)].boxLayers;
    return layers.empty() ? -1 : layers[0].boxes.at(0).colorBox;
  }

  LayoutTemplateLists lists;
  LevelContainer table;
};

TEST_F(LayoutChoice, WithoutRowsEveryLevelPlaysItsOldLayout) {
  BakeLayouts(table, lists, std::nullopt);
  EXPECT_EQ(ColourOf(3), 3);
  EXPECT_EQ(ColourOf(5), 5);
  EXPECT_EQ(ColourOf(4), -1);
}

TEST_F(LayoutChoice, ARowPicksTheNewLayoutOfItsLevel) {
  BakeLayouts(table, lists, LevelConfigList{{{5, 1}}});
  EXPECT_EQ(ColourOf(5), 15);
  EXPECT_EQ(ColourOf(3), 3);
}

// Layout values other than 0 and 1 leave the old layout in place, level 4 has no template, and
// levels 9 and 0 lie outside the table, which must not grow for them.
TEST_F(LayoutChoice, OtherLayoutValuesAndUnknownLevelsChangeNothing) {
  BakeLayouts(table, lists, LevelConfigList{{{5, 2}, {5, -1}, {4, 1}, {9, 1}, {0, 1}}});
  EXPECT_EQ(ColourOf(5), 5);
  EXPECT_EQ(ColourOf(4), -1);
  EXPECT_EQ(table.levels.size(), 6u);
}

// Both orders are tried, so it is the position of the row that decides and not its value. The
// second call bakes over the first result, which also shows that baking replaces the layers.
TEST_F(LayoutChoice, ALaterRowForTheSameLevelWins) {
  BakeLayouts(table, lists, LevelConfigList{{{3, 1}, {3, 0}}});
  EXPECT_EQ(ColourOf(3), 3);
  BakeLayouts(table, lists, LevelConfigList{{{3, 0}, {3, 1}}});
  EXPECT_EQ(ColourOf(3), 13);
}

// Levels count from 1 and template indices from 0, and the step between them overflows at the
// extremes. In wrap-around arithmetic the smallest int32 minus 1 is the largest, which would match
// the "huge.json" template and try to bake it. No match is no error here, so the log stays empty.
TEST_F(LayoutChoice, ExtremeLevelNumbersMatchNothing) {
  lists.newVisualLevel.push_back(Template(std::numeric_limits<int32_t>::max(), {}, "huge.json"));
  plat::LogCapture log;
  BakeSpecificLevel(table, lists, std::numeric_limits<int32_t>::min(), 1);
  BakeSpecificLevel(table, lists, std::numeric_limits<int32_t>::max(), 1);
  EXPECT_EQ(table.levels.size(), 6u);
  EXPECT_TRUE(log.Lines().empty());
}

}  // namespace
}  // namespace Qorv::Tazzle
