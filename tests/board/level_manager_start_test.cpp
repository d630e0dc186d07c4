// The level start in the level scene: line layout, reserve, obstacles, the
// remote layout choice, the look swap and the tutorial hand.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "board/level_data/layout_bake.h"
#include "board/level_data/level_container.h"
#include "board/level_manager.h"
#include "board/level_scene/i_tunnel.h"
#include "board/elements/box_coffee_behavior.h"
#include "board/elements/coffee_item.h"
#include "board/elements/slot_conveyor.h"
#include "board/support/level_scene_run.h"
#include "platform/log/log.h"
#include "platform/random/random.h"
#include "platform/render/animator.h"
#include "platform/scene/scene_graph.h"
#include "platform/scene/template.h"

namespace Qorv::Tazzle {
namespace {

using testing::LevelSceneRun;

constexpr int kFramesPerSecond = 60;

// The line's colours and the reserve together: every cup not yet in a box.
std::map<int32_t, int> CupsLeft(LevelManager& board) {
  // The start moves cups from the reserve onto the line, so only both together give a number that
  // does not depend on how many slots are filled.
  std::map<int32_t, int> cups;
  for (int32_t c : board.coffeeQueue) ++cups[c];
  for (const auto& slot : board.SlotConveyor)
    if (slot && slot->CoffeeItem()) ++cups[slot->CoffeeItem()->GetID()];
  return cups;
}

// Level 1 replaced by `record`, with no layout template to bake over it.
LevelSceneRun::Options PlayRecord(LevelInfo record) {
  LevelSceneRun::Options options;
  // record is captured by value because the edit outlives this function's parameter.
  options.edit = [record](LevelDataSet& data) {
    data.layouts.oldVisualLevel.clear();
    data.layouts.newVisualLevel.clear();
    data.levelTable->levels.at(0) = record;
  };
  return options;
}

BoxInfo Box(int32_t type, int32_t colour, plat::Vec3 pos, std::string tunnel = "") {
  BoxInfo box;
  box.typeBox = type;
  box.colorBox = colour;
  box.pos = pos;
  box.tunnelID = std::move(tunnel);
  return box;
}

TEST(LevelStartTest, LineIsLaidAlongTheConveyorFrontLast) {
  LevelSceneRun run;
  run.Frames(1);
  LevelManager& board = run.board();
  // 4.2 / 0.5 is 8.4, and the part of a slot is dropped. Slot i then sits at (7 - i) / 8 of the
  // path, so the front is at 7/8 and the last slot at 0.
  ASSERT_EQ(board.SlotConveyor.size(), 8u) << "a 4.2-unit path at 0.5 units per slot";
  EXPECT_FLOAT_EQ(board.SlotConveyor.front()->CurrentDistance(), 7.0f / 8.0f);
  EXPECT_FLOAT_EQ(board.SlotConveyor.back()->CurrentDistance(), 0.0f);
  for (size_t i = 0; i + 1 < board.SlotConveyor.size(); ++i)
    EXPECT_GT(board.SlotConveyor[i]->CurrentDistance(), board.SlotConveyor[i + 1]->CurrentDistance());
}

TEST(LevelStartTest, ReserveFollowsTheRecordOrder) {
  LevelInfo record;
  // A box of type 2 holds 10 cups and one of type 0 holds 4, hence 14 in all. Colour 3 stands
  // before colour 1 so that the record's order differs from ascending ids and the reserve must
  // come out descending.
  record.boxLayers.push_back({{Box(2, 3, {-2, 0, 0}), Box(0, 1, {2, 0, 0})}});
  LevelSceneRun run(PlayRecord(record));
  run.Frames(1);
  LevelManager& board = run.board();

  EXPECT_EQ(board.totalCoffee, 14);
  ASSERT_EQ(board.coloringInfo.size(), 2u);
  EXPECT_EQ(board.coloringInfo[0].colorID, 3);
  EXPECT_EQ(board.coloringInfo[1].colorID, 1);
  EXPECT_EQ(CupsLeft(board), (std::map<int32_t, int>{{3, 10}, {1, 4}}));
  std::map<int32_t, int> onLine;
  for (const auto& slot : board.SlotConveyor)
    if (slot->CoffeeItem()) ++onLine[slot->CoffeeItem()->GetID()];
  // Putting a cup on the line lowers its colour's totalRequire by one, so the two add up to the
  // box's cups.
  EXPECT_EQ(board.coloringInfo[0].totalRequire + onLine[3], 10);
  EXPECT_EQ(board.coloringInfo[1].totalRequire + onLine[1], 4);
  // Dealing takes each colour's first reserve entry, so the rest keeps the record's order.
  EXPECT_TRUE(std::is_sorted(board.coffeeQueue.begin(), board.coffeeQueue.end(), std::greater<>()));
}

// Stands in for the tunnel: remembers what the level start hands it.
class RecordingTunnel final : public plat::Component, public ITunnel {
 public:
  // Static, because the scene owns the component while the test reads the values after the scene
  // is gone. They outlive a test too, so a test must reset what it checks.
  static inline std::vector<BoxInfo> received;
  static inline int32_t id = -1;
  static inline int inits = 0;

  std::vector<BoxInfo> GetBoxes() const override { return received; }
  int32_t GetID() const override { return id; }
  ObstacleType GetTypeObstacle() const override { return ObstacleType::Tunnel; }
  plat::GameObject& sceneObject() const override { return gameObject(); }
  std::shared_ptr<IExtraData> ExtraData() override { return nullptr; }
  void AddBoxes(const std::vector<BoxInfo>& boxes) override {
    received.insert(received.end(), boxes.begin(), boxes.end());
  }
  void SetID(int32_t value) override { id = value; }
  void SetExtraData(std::shared_ptr<IExtraData>) override {}
  void Init() override { ++inits; }
};

TEST(LevelStartTest, TunnelBoxStaysOffTheBoardAndGoesToItsTunnel) {
  RecordingTunnel::received.clear();
  RecordingTunnel::inits = 0;
  LevelInfo record;
  record.boxLayers.push_back({{Box(0, 1, {0, 0, 0}), Box(1, 2, {0, 0, 0}, "7")}});
  ObstacleInfo tunnel;
  tunnel.type = ObstacleType::Tunnel;
  tunnel.id = 7;
  record.ObstacleInfos.push_back(tunnel);
  plat::LogCapture log;
  {
    LevelSceneRun run(PlayRecord(record));
    // Replaced before the first frame, in which the level start builds the obstacles from the
    // template.
    run.board().tunnelTemplate = std::make_shared<plat::Template>(
        "RecordingTunnel", [](plat::GameObject& root) { root.AddComponent<RecordingTunnel>(); });
    run.Frames(1);
    LevelManager& board = run.board();
    // The level start does not spawn the box for tunnel 7, yet that box's 6 cups join the 4 of the
    // board box.
    ASSERT_EQ(board.spawnedBox.size(), 1u);
    EXPECT_EQ(board.spawnedBox[0]->GetID(), 1);
    EXPECT_EQ(board.totalCoffee, 10) << "the tunnel box's cups are in the reserve";
    EXPECT_EQ(CupsLeft(board)[2], 6);
  }
  EXPECT_TRUE(log.Contains("Obstacle7"));
  EXPECT_EQ(RecordingTunnel::id, 7);
  ASSERT_EQ(RecordingTunnel::received.size(), 1u);
  EXPECT_EQ(RecordingTunnel::received[0].colorBox, 2);
  EXPECT_EQ(RecordingTunnel::inits, 1);
}

TEST(LevelStartTest, BoxesAreNamedBoardBoxesFirstThenHeldBoxesInObstacleOrder) {
  LevelInfo record;
  record.boxLayers.push_back({{Box(0, 1, {-3, 0, 0}), Box(0, 2, {0, 0, 0}, "2"), Box(1, 3, {3, 0, 0})}});
  record.boxLayers.push_back({{Box(0, 4, {0, 0, 0}, "1"), Box(0, 5, {0, 0, 4}), Box(1, 6, {0, 0, 0}, "2")}});
  ObstacleInfo chain;
  chain.type = ObstacleType::Garage;
  chain.id = 2;
  chain.pos = {-6, 0, -4};
  chain.data = std::make_shared<ChainTunnelData>();
  ObstacleInfo tunnel;
  tunnel.type = ObstacleType::Tunnel;
  tunnel.id = 1;
  tunnel.pos = {6, 0, -4};
  // The chain with id 2 stands before the tunnel with id 1, so the names show that the list's
  // order counts and not the ids: colours 2 and 6 of the chain are named before colour 4 of the
  // tunnel.
  record.ObstacleInfos = {chain, tunnel};
  LevelSceneRun run(PlayRecord(record));
  run.Frames(1);

  // The board boxes in placement order, then each obstacle's boxes in its record order.
  const std::vector<std::pair<std::string, int32_t>> expected = {
      {"Box_1", 1}, {"Box_2", 3}, {"Box_3", 5}, {"Box_4", 2}, {"Box_5", 6}, {"Box_6", 4}};
  const auto& boxes = run.board().activeBox;
  ASSERT_EQ(boxes.size(), expected.size());
  for (size_t i = 0; i < expected.size(); ++i) {
    EXPECT_EQ(boxes[i]->gameObject().name(), expected[i].first) << i;
    EXPECT_EQ(boxes[i]->GetID(), expected[i].second) << i;
  }
  EXPECT_EQ(run.world().Find("Box_3"), &run.board().spawnedBox[2]->gameObject());
}

TEST(LevelStartTest, BoxNamesCountFromOneInEveryLevel) {
  // Level 5 runs first, so a counter that went on from scene to scene would give level 1's boxes
  // later numbers.
  for (int32_t level : {5, 1}) {
    LevelSceneRun run({.level = level});
    run.Frames(1);
    const auto& boxes = run.board().spawnedBox;
    for (size_t i = 0; i < boxes.size(); ++i)
      EXPECT_EQ(boxes[i]->gameObject().name(), "Box_" + std::to_string(i + 1)) << "level " << level;
  }
}

// The table entry of level 3 once the scene has started, against the bake of
// the named template.
void ExpectLevelThreeBakedFrom(const char* rows, bool fromNewLayout) {
  LevelSceneRun run({.level = 3, .levelConfig = std::string(rows)});
  run.Frames(1);
  const auto& lists = run.data().layouts;
  const auto& templates = fromNewLayout ? lists.newVisualLevel : lists.oldVisualLevel;
  // The options count levels from 1, the templates and the table from 0, so level 3 is Level() 2
  // here and at(2) below.
  auto it = std::find_if(templates.begin(), templates.end(), [](const LayoutTemplate& t) { return t.Level() == 2; });
  ASSERT_NE(it, templates.end());
  const BakedLayout expected = BakeLayout(it->root);
  const LevelInfo& played = LevelContainer::Instance()->levels.at(2);
  EXPECT_EQ(played.boxLayers, expected.boxLayers) << rows;
}

TEST(LevelStartTest, LaterLayoutRowForALevelWins) {
  // Row value 1 picks the new layout, a later 0 for the same level takes it back, and 2 leaves the
  // old one.
  ExpectLevelThreeBakedFrom(R"([{"level": 3, "newLayout": 1}])", true);
  ExpectLevelThreeBakedFrom(R"([{"level": 3, "newLayout": 1}, {"level": 3, "newLayout": 0}])", false);
  ExpectLevelThreeBakedFrom(R"([{"level": 3, "newLayout": 2}])", false);
}

TEST(LevelStartTest, UnreadableLayoutChoiceKeepsTheOldLayouts) {
  // The second text is well-formed, but 1e400 is beyond the largest double, about 1.8e308, so it
  // counts as unreadable too.
  for (const char* rows : {"not json", R"([{"level": 3, "newLayout": 1e400}])"}) {
    plat::LogCapture log;
    ExpectLevelThreeBakedFrom(rows, false);
    EXPECT_EQ(log.Count("levelconfig.json does not parse"), 1u) << rows;
  }
}

// The level plays in full, not an empty board that never ends.
TEST(LevelStartTest, LayoutChoiceWithANumberNoDoubleHoldsStartsTheLevel) {
  LevelSceneRun run({.level = 3, .levelConfig = std::string(R"([{"level": 3, "newLayout": 1e400}])")});
  run.Frames(180);
  EXPECT_FALSE(run.board().activeBox.empty());
  EXPECT_GT(run.board().totalCoffee, 0);
}

TEST(LevelStartTest, LookSwapIsDrawnAgainUntilItDiffers) {
  LevelSceneRun run;
  auto random = std::make_shared<plat::ScriptedRandom>();
  // Drawn in pairs: 4, 4 and 6, 6 are equal and are thrown away, and 2, 5 stays.
  for (int v : {4, 4, 6, 6, 2, 5}) random->PushInt(v);
  // Set after the scene is built and before its first frame, so the level start draws these
  // numbers. The source is global and is reset right after that frame.
  plat::Random::SetSource(random);
  run.Frames(1);
  plat::Random::SetSource(nullptr);
  EXPECT_EQ(LevelManager::swapColor, (IntPair{2, 5}));
}

TEST(LevelStartTest, InputIsReleasedAfterTwoSeconds) {
  LevelSceneRun run;
  run.Frames(1);
  EXPECT_TRUE(LevelManager::IsEndGame());
  EXPECT_EQ(run.board().levelProgress, 1.0f);
  // Frame 119 is still inside the two seconds and frame 121 is past them. The frame between is
  // left unchecked, so rounding of the frame time cannot decide the test.
  run.Frames(2 * kFramesPerSecond - 2);
  EXPECT_TRUE(LevelManager::IsEndGame());
  run.Frames(2);
  EXPECT_FALSE(LevelManager::IsEndGame());
}

TEST(LevelStartTest, TutorialHandPointsAtTheFirstBoxOnLevelOneOnly) {
  {
    LevelSceneRun run({.level = 1});
    run.Frames(2 * kFramesPerSecond + 1);
    LevelManager& board = run.board();
    ASSERT_TRUE(board.tutHand);
    ASSERT_FALSE(board.activeBox.empty());
    EXPECT_TRUE(board.tutHand->activeSelf());
    EXPECT_EQ(board.tutHand->transform().localPosition(), board.activeBox[0]->transform().localPosition());
  }
  {
    LevelSceneRun run({.level = 2});
    run.Frames(2 * kFramesPerSecond + 1);
    // The hand exists in this level too but stays inactive.
    EXPECT_FALSE(run.board().tutHand->activeSelf());
  }
}

TEST(LevelStartTest, LevelPastTheTableWrapsAround) {
  size_t boxes = 0;
  int32_t cups = 0;
  size_t levels = 0;
  {
    LevelSceneRun first({.level = 2});
    first.Frames(1);
    boxes = first.board().spawnedBox.size();
    cups = first.board().totalCoffee;
    // Taken from the data, so the test still holds when levels are added: with N levels, level N +
    // 2 wraps to level 2.
    levels = first.data().levelTable->levels.size();
  }
  LevelSceneRun wrapped({.level = static_cast<int32_t>(levels) + 2});
  wrapped.Frames(1);
  EXPECT_EQ(wrapped.board().spawnedBox.size(), boxes);
  EXPECT_EQ(wrapped.board().totalCoffee, cups);
}

TEST(LevelStartTest, StartAnimationOfAnEmptyLineEndsAtOnce) {
  // A record without boxes gives an empty reserve, so the slots exist but no cup is dealt.
  LevelSceneRun run(PlayRecord(LevelInfo{}));
  run.Frames(1);
  EXPECT_TRUE(run.board().SlotConveyor.front() && !run.board().SlotConveyor.front()->CoffeeItem());
  EXPECT_EQ(run.board().IsMoving, 0) << "no cup carries the step, so the belt must not keep scrolling";
}

TEST(LevelStartTest, CupsArriveTogetherAndEndTheStartAnimation) {
  LevelSceneRun run;
  run.Frames(1);
  // IsMoving is 1 while the cups slide in and is back at 0 once they have arrived, here within 60
  // more frames.
  EXPECT_EQ(run.board().IsMoving, 1);
  run.Frames(kFramesPerSecond);
  EXPECT_EQ(run.board().IsMoving, 0);
  // Level 1's three small boxes give 12 cups for 8 slots, so no slot is empty when its cup is
  // dereferenced.
  for (const auto& slot : run.board().SlotConveyor)
    EXPECT_FLOAT_EQ(slot->CoffeeItem()->CurrentDistance, slot->CurrentDistance());
}

TEST(LevelStartTest, TappedHiddenBoxShowsItsNormalModel) {
  LevelSceneRun run({.level = 5});
  run.Frames(2 * kFramesPerSecond + 1);
  // The loop keeps the last box that is both hidden and active. The tap comes after the two
  // seconds in which the start holds input back.
  BoxCoffeeBehavior* hidden = nullptr;
  for (const auto& box : run.board().spawnedBox)
    if (box->IsHiding && box->IsActive) hidden = box.Get();
  ASSERT_NE(hidden, nullptr) << "level 5 has a free hidden box";
  hidden->OnMouseDownCustom();
  EXPECT_FALSE(hidden->IsHiding);
  EXPECT_TRUE(hidden->animator->gameObject().activeSelf());
  EXPECT_FALSE(hidden->randomBox->gameObject().activeSelf());
}

TEST(LevelStartTest, BoxesPopInOutwardsAndFarOnesWhenThePopInEnds) {
  LevelInfo record;
  record.boxLayers.push_back({{Box(0, 1, {0, 0, 0}), Box(0, 2, {14, 0, 0})}});
  LevelSceneRun run(PlayRecord(record));
  run.Frames(1);
  const auto& boxes = run.board().spawnedBox;
  ASSERT_EQ(boxes.size(), 2u);
  // Guards the set-up: the far box must lie beyond 10 units once the scene has placed it, or the
  // checks below would not cover a box that the radius misses.
  ASSERT_GT(boxes[1]->transform().position().Length(), 10.0f) << "beyond the pop-in's last radius";
  EXPECT_FALSE(boxes[0]->IsAnimationShow);
  // After 11 frames the pop-in has reached the box at the centre but not the one at 14, which is
  // shown only when the pop-in ends.
  run.Frames(10);
  EXPECT_TRUE(boxes[0]->IsAnimationShow);
  EXPECT_FALSE(boxes[1]->IsAnimationShow);
  run.Frames(kFramesPerSecond);
  EXPECT_TRUE(boxes[1]->IsAnimationShow);
}

}  // namespace
}  // namespace Qorv::Tazzle
