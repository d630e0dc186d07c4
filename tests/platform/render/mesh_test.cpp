/*
 * Checks mesh editing and sharing, then sprite lookup and trails. Quad builds a valid mesh that
 * one test tries to spoil and another registers for two filters to share. Both libraries are
 * reached through static calls, so the tests that fill them clear them before they end.
 */
#include <gtest/gtest.h>

#include "platform/log/log.h"
#include "platform/render/mesh.h"
#include "platform/render/mesh_filter.h"
#include "platform/render/mesh_library.h"
#include "platform/render/sprite_library.h"
#include "platform/render/trail_renderer.h"
#include "platform/world/world.h"

namespace plat {
namespace {

MeshRef Quad(const char* name) {
  auto m = std::make_shared<Mesh>(name);
  m->SetVertices({{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}});
  // The order sets the facing: for 0, 2, 1 the edges (1,1,0) and (1,0,0) have a cross product of
  // (0,0,-1).
  m->SetTriangles({0, 2, 1, 0, 3, 2});
  return m;
}

TEST(MeshTest, RefusesDataThatDoesNotFitItsVertices) {
  LogCapture log;
  MeshRef m = Quad("Quad");
  const uint64_t version = m->version();
  // Four refusals follow: index 4 when the last vertex is 3, two indices that make no whole
  // triangle, one normal for four vertices, and one vertex while triangles still refer to others.
  EXPECT_FALSE(m->SetTriangles({0, 1, 4}));
  EXPECT_FALSE(m->SetTriangles({0, 1}));
  EXPECT_FALSE(m->SetNormals({{0, 0, 1}}));
  EXPECT_FALSE(m->SetVertices({{0, 0, 0}}));
  EXPECT_EQ(m->triangles().size(), 6u);
  EXPECT_EQ(m->vertexCount(), 4);
  EXPECT_EQ(m->version(), version) << "a refused change is no change";
  EXPECT_EQ(log.Count("Mesh Quad"), 4u);

  m->RecalculateNormals();
  ASSERT_EQ(m->normals().size(), 4u);
  EXPECT_EQ(m->normals()[0], (Vec3{0, 0, -1})) << "faces wound clockwise seen from -z";
  // With the triangles gone, the single vertex refused above is accepted.
  m->Clear();
  EXPECT_TRUE(m->SetVertices({{0, 0, 0}}));
}

TEST(MeshTest, FilterCopiesTheSharedMeshOnlyWhenEdited) {
  World world;
  MeshLibrary::Register(Quad("Cup_2"));
  auto* a = world.CreateGameObject("A")->AddComponent<MeshFilter>();
  auto* b = world.CreateGameObject("B")->AddComponent<MeshFilter>();
  a->SetSharedMesh(MeshLibrary::Find("Cup_2"));
  b->SetSharedMesh(MeshLibrary::Find("Cup_2"));
  EXPECT_EQ(a->sharedMesh(), b->sharedMesh());
  // Asking for mesh() to edit it gives this filter its own copy. There are four colours to match
  // the four vertices.
  a->mesh().SetColors(std::vector<Color>(4, Color::Black()));
  EXPECT_NE(a->sharedMesh(), b->sharedMesh());
  EXPECT_TRUE(b->sharedMesh()->colors().empty());
  EXPECT_FALSE(MeshLibrary::Find("Cup_9"));
  MeshLibrary::Clear();
}

TEST(SpriteLibraryTest, FindsByPathAndLoadsAFolder) {
  SpriteLibrary::Register("Icons/coin", {64, 64});
  SpriteLibrary::Register("Icons/heart", {48, 40});
  SpriteLibrary::Register("Icons/Boosters/hammer", {80, 80});
  EXPECT_EQ(SpriteLibrary::Find("Icons/heart")->size, (Vec2{48, 40}));
  const auto icons = SpriteLibrary::LoadAll("Icons");
  ASSERT_EQ(icons.size(), 2u) << "only directly in the folder";
  EXPECT_EQ(icons[0]->name, "coin");
  SpriteLibrary::Clear();
}

TEST(TrailTest, KeepsTheLastSecondsOfPathAndClearsOnDemand) {
  World world;
  GameObject* coin = world.CreateGameObject("Coin");
  auto* trail = coin->AddComponent<TrailRenderer>();
  trail->SetTime(0.5f);
  for (int i = 0; i < 60; ++i) {
    // Moved before the step, so that the trail records this position in the same frame.
    coin->transform().SetPosition({static_cast<float>(i), 0, 0});
    world.Step();
  }
  // Of 60 frames, the 30 in the last half second remain, plus the point at the start of that span.
  EXPECT_NEAR(trail->positionCount(), 31, 1) << "half a second of frames";
  EXPECT_EQ(trail->points().back().position, (Vec3{59, 0, 0}));

  // The points go at once, without a step. After the time is restored the trail starts again from
  // a single point.
  trail->SetTime(-1);
  EXPECT_EQ(trail->positionCount(), 0) << "a negative time keeps nothing";
  trail->SetTime(0.5f);
  world.Step();
  EXPECT_EQ(trail->positionCount(), 1);
  trail->Clear();
  EXPECT_EQ(trail->positionCount(), 0);
}

}  // namespace
}  // namespace plat
