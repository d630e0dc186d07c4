// The sample levels' obstacles as the level start builds them from the
// level table in the level scene.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "board/level_manager.h"
#include "board/obstacles/chain_tunnel.h"
#include "board/obstacles/obstacle_templates.h"
#include "board/obstacles/tunnel.h"
#include "board/elements/box_coffee_behavior.h"
#include "board/support/level_scene_run.h"
#include "platform/log/log.h"
#include "platform/scene/scene_graph.h"
#include "platform/spline/spline_component.h"
#include "platform/spline/spline_mesh.h"
#include "platform/ui/text.h"

namespace Qorv::Tazzle::testing {
namespace {

// Runs sample levels 6 and 7 through the real level scene and checks the obstacle each one builds,
// first at rest and then in motion. Each test steps one frame so the level start has run, looks up
// the single obstacle in the world, compares it with its record, then steps on until the first
// timed change has happened.
constexpr int kFramesPerSecond = 60;

// A missing or duplicate obstacle is recorded as a failure without stopping the test, since
// gtest's ASSERT macros cannot be used in a function that returns a value. Callers therefore
// assert on the pointer before they use it. Inactive objects count too.
template <typename T>
T* Only(plat::World& world) {
  const std::vector<T*> found = world.FindObjectsOfType<T>(/*include_inactive=*/true);
  EXPECT_EQ(found.size(), 1u);
  return found.empty() ? nullptr : found.front();
}

// Evaluated as the constructor argument of LevelSceneRun, so the obstacle templates are registered
// before the scene is built.
LevelSceneRun::Options Level(int32_t level) {
  RegisterObstacleTemplates();
  LevelSceneRun::Options options;
  options.level = level;
  return options;
}

TEST(ObstacleLevels, LevelSixBuildsItsTunnelAndReleasesAfterTheStart) {
  LevelSceneRun run(Level(6));
  run.Frames(1);
  Tunnel* tunnel = Only<Tunnel>(run.world());
  ASSERT_TRUE(tunnel);
  LevelManager& board = run.board();

  EXPECT_EQ(tunnel->GetID(), 1);
  EXPECT_EQ(tunnel->transform().localPosition(), (plat::Vec3{-4.5f, 0, 2.5f}));
  ASSERT_EQ(tunnel->cacheBox.size(), 3u);
  EXPECT_EQ(tunnel->textCount->text(), "3");
  EXPECT_EQ(tunnel->cacheBox[0]->GetID(), 5);
  EXPECT_EQ(tunnel->cacheBox[1]->GetID(), 0);
  EXPECT_TRUE(tunnel->cacheBox[2]->IsHiding);
  EXPECT_EQ(board.activeBox.size(), board.spawnedBox.size() + 3) << "the board boxes, then the tunnel's";
  for (const auto& box : tunnel->cacheBox) EXPECT_FALSE(box->gameObject().activeSelf());

  // With the first frame this makes 122 frames, just past the 120 that the 2 s input block lasts.
  run.Frames(2 * kFramesPerSecond + 1);
  EXPECT_TRUE(tunnel->IsActive()) << "the exit of level 6 is clear";
  EXPECT_EQ(tunnel->textCount->text(), "2");
  ASSERT_TRUE(tunnel->CurrentBox());
  EXPECT_TRUE(tunnel->CurrentBox()->gameObject().activeInHierarchy());
}

TEST(ObstacleLevels, LevelSevenLaysOutItsChainFromTheRecord) {
  LevelSceneRun run(Level(7));
  run.Frames(1);
  ChainTunnel* chain = Only<ChainTunnel>(run.world());
  ASSERT_TRUE(chain);
  // The table counts from 0, so level 7 is entry 6.
  const ChainTunnelData* data = run.data().levelTable->levels.at(6).ObstacleInfos.at(0).ChainData();
  ASSERT_TRUE(data);

  EXPECT_EQ(chain->start->transform().localPosition(), data->startPos);
  EXPECT_EQ(chain->end->transform().localPosition(), data->endPos);
  EXPECT_EQ(chain->spline->spline()->Point(0), data->startPoint);
  EXPECT_EQ(chain->spline->spline()->Point(1), data->endPoint);
  ASSERT_EQ(chain->cacheBox.size(), 4u);
  ASSERT_EQ(chain->movingBox.size(), 1u) << "the first box enters with the level";
  EXPECT_EQ(chain->movingBox[0].box.Get(), chain->cacheBox[0].Get());

  // One spacing after the first box entered, the second must have followed; the extra frame covers
  // the fraction lost in the cast.
  run.Frames(static_cast<int64_t>(chain->spacingTime * kFramesPerSecond) + 1);
  EXPECT_EQ(chain->movingBox.size(), 2u);
  // The first box is under way along the chain, between its pieces.
  const float x = chain->cacheBox[0]->transform().position().x;
  // Strict bounds on both sides show that the box has left the start piece and has not yet reached
  // the end piece.
  EXPECT_GT(x, chain->start->transform().position().x);
  EXPECT_LT(x, chain->end->transform().position().x);
}

}  // namespace
}  // namespace Qorv::Tazzle::testing
