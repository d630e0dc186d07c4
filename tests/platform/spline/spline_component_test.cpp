// The spline component, the spawner along it and the strip mesh along it.
#include <gtest/gtest.h>

#include "support/expect_vec.h"

#include <cmath>

#include "platform/log/log.h"
#include "platform/render/mesh_filter.h"
#include "platform/render/renderer.h"
#include "platform/scene/template.h"
#include "platform/spline/spline_component.h"
#include "platform/spline/spline_mesh.h"
#include "platform/spline/spline_spawner.h"
#include "platform/world/world.h"

namespace plat {
namespace {

void ExpectNear(Vec3 a, Vec3 b) { test::ExpectNear(a, b, 1e-3f); }

class SplineScene : public ::testing::Test {
 protected:
  // The new object is not moved, turned or scaled, so a and b are world positions as well as local
  // ones.
  SplineComponent& Line(Vec3 a, Vec3 b) {
    auto* spline = world.CreateGameObject("path")->AddComponent<SplineComponent>();
    spline->SetPoints({a, b});
    return *spline;
  }
  World world;
};

TEST_F(SplineScene, PointsAreLocalAndTheCurveIsInTheWorldAsOfTheLastRefresh) {
  GameObject* map = world.CreateGameObject("map");
  map->transform().SetPosition({10, 0, 0});
  map->transform().SetLocalScale({2, 2, 2});
  auto* spline = map->AddComponent<SplineComponent>();
  spline->SetPoints({{0, 0, 0}, {1, 0, 0}});
  // The local length of 1 is doubled by the scale. The midpoint goes from 0.5 to 1 and then, with
  // the object's position, to 11.
  EXPECT_NEAR(spline->Length(), 2.0f, 1e-4f);
  ExpectNear(spline->Evaluate(0.5f), {11, 0, 0});
  // Moving the object does not touch the built curve, so the old midpoint is still returned. Code
  // that moves a spline must call Refresh before it evaluates; the midpoint is then 0.5 * 2 = 1
  // along x and 5 up.
  map->transform().SetPosition({0, 5, 0});
  ExpectNear(spline->Evaluate(0.5f), {11, 0, 0});
  spline->Refresh();
  ExpectNear(spline->Evaluate(0.5f), {1, 5, 0});
  // The local length is now 2, and the scale makes it 4.
  spline->SetPoint(1, {2, 0, 0});  // an edit rebuilds at once
  EXPECT_NEAR(spline->Length(), 4.0f, 1e-4f);
}

TEST_F(SplineScene, TheSpawnerSpreadsObjectsEvenlyByLengthAsItsChildren) {
  SplineComponent& path = Line({0, 0, 0}, {4.2f, 0, 0});
  auto* spawner = world.CreateGameObject("slots")->AddComponent<SplineSpawner>();
  spawner->SetSpline(&path);
  // A conveyor of 4.2 units with one slot per 0.5 units has 8 slots; slot k stands at t = k / 8.
  spawner->SetCount(static_cast<int>(path.Length() / 0.5f));
  // 4.2 / 0.5 is about 8.4, and the cast drops the fraction.
  ASSERT_EQ(spawner->SpawnedCount(), 8);
  EXPECT_EQ(spawner->transform().childCount(), 8);
  for (int k = 0; k < 8; ++k) {
    GameObject* slot = spawner->Spawned(k);
    ASSERT_NE(slot, nullptr);
    EXPECT_EQ(slot->transform().parent(), &spawner->transform());
    // The step is 4.2 / 8 = 0.525, so the last slot stands at 3.675 and the end of the path stays
    // free.
    ExpectNear(slot->transform().position(), {4.2f * static_cast<float>(k) / 8, 0, 0});
    ExpectNear(slot->transform().forward(), {1, 0, 0});
  }
  EXPECT_EQ(spawner->Spawned(8), nullptr);

  // A new count replaces the objects; a template makes them.
  auto slot_template = std::make_shared<const Template>("Slot", [](GameObject&) {});
  spawner->objectTemplate = slot_template;
  // The two objects stand at t = 0 and t = 0.5, so the second is at 2.1. The child count of 2
  // shows that the earlier eight are gone and not merely added to.
  spawner->SetCount(2);
  EXPECT_EQ(spawner->transform().childCount(), 2);
  EXPECT_EQ(spawner->Spawned(1)->name(), "Slot");
  ExpectNear(spawner->Spawned(1)->transform().position(), {2.1f, 0, 0});

  LogCapture log;
  // A negative count is taken as 0 and one above the cap as kMaxCount, which gives the two "taken
  // as" lines counted below.
  spawner->SetCount(-3);
  EXPECT_EQ(spawner->SpawnedCount(), 0);
  spawner->SetSpline(nullptr);  // the cap holds without placing ten thousand objects
  spawner->SetCount(SplineSpawner::kMaxCount + 1);
  EXPECT_EQ(spawner->count(), SplineSpawner::kMaxCount);
  EXPECT_EQ(log.Count("taken as"), 2u);
  EXPECT_TRUE(log.Contains("has no spline"));
}

TEST_F(SplineScene, TheSpawnerGoesAllRoundAClosedLoopWithoutADoubleAtTheSeam) {
  auto* loop = world.CreateGameObject("loop")->AddComponent<SplineComponent>();
  for (int i = 0; i < 8; ++i) {
    const float a = 2 * kPi * static_cast<float>(i) / 8;
    loop->AddPoint({3 * std::cos(a), 0, 3 * std::sin(a)});
  }
  // Closing joins the last point to the first, so t = 1 is the same place as t = 0. Steps of 1/6
  // end at 5/6, which leaves the start to one object.
  loop->SetClosed(true);
  auto* spawner = world.CreateGameObject("chain")->AddComponent<SplineSpawner>();
  spawner->SetSpline(loop);
  spawner->SetCount(6);
  // Six even steps round a circle of radius 3 are chords of 2 * 3 * sin(30 degrees).
  for (int k = 0; k < 6; ++k) {
    const Vec3 here = spawner->Spawned(k)->transform().position();
    // The remainder pairs the last object with the first, so the seam is measured too; a double
    // there would give a distance near 0 instead of 3.
    const Vec3 next = spawner->Spawned((k + 1) % 6)->transform().position();
    EXPECT_NEAR(Vec3::Distance(here, next), 3.0f, 0.03f) << k;
  }
}

TEST_F(SplineScene, TheStripMeshRunsAlongTheCurveWithUAlongAndVAcross) {
  SplineComponent& path = Line({0, 0, 0}, {4, 0, 0});
  GameObject* belt = world.CreateGameObject("belt");
  belt->transform().SetPosition({0, 1, 0});
  auto* filter = belt->AddComponent<MeshFilter>();
  auto* renderer = belt->AddComponent<MeshRenderer>();
  auto* strip = belt->AddComponent<SplineMesh>();
  strip->SetSpline(&path);
  strip->rowSpacing = 1;
  strip->tileLength = 2;
  // The spacing and the tile length are set before this call so that the mesh is built from them.
  // A length of 4 with a row each unit gives 5 rows of 2 vertices, thus 10, and 4 quads of 2
  // triangles, thus 24 indices.
  strip->Rebuild();
  const Mesh& mesh = *strip->mesh();
  EXPECT_EQ(filter->sharedMesh(), strip->mesh());
  ASSERT_EQ(mesh.vertexCount(), 10);
  ASSERT_EQ(mesh.triangles().size(), 24u);
  for (int r = 0; r < 5; ++r) {
    const auto left = static_cast<size_t>(r * 2);
    // Local to the belt, which stands one unit up; travelling +x, the left edge is +z.
    ExpectNear(mesh.vertices()[left], {static_cast<float>(r), -1, 0.5f});
    ExpectNear(mesh.vertices()[left + 1], {static_cast<float>(r), -1, -0.5f});
    // u counts tiles, not a share of the length: with a tile of 2 units the rows get 0, 0.5, 1,
    // 1.5 and 2, so the texture repeats along a longer belt instead of stretching.
    EXPECT_NEAR(mesh.uv()[left].x, r / 2.0f, 1e-4f);
    EXPECT_EQ(mesh.uv()[left].y, 0.0f);
    EXPECT_EQ(mesh.uv()[left + 1].y, 1.0f);
    ExpectNear(mesh.normals()[left], {0, 1, 0});
  }
  // Every triangle winds clockwise seen from above, the side its normals face.
  for (size_t i = 0; i < mesh.triangles().size(); i += 3) {
    const Vec3 a = mesh.vertices()[static_cast<size_t>(mesh.triangles()[i])];
    const Vec3 b = mesh.vertices()[static_cast<size_t>(mesh.triangles()[i + 1])];
    const Vec3 c = mesh.vertices()[static_cast<size_t>(mesh.triangles()[i + 2])];
    // For a = (0, 0, 0.5), b = (1, 0, 0.5) and c = (0, 0, -0.5), clockwise from above, the cross
    // product has y = 1. The opposite winding would make it negative.
    EXPECT_GT(Vec3::Cross(b - a, c - a).y, 0.0f) << i;
  }

  strip->SetTextureOffset({0.75f, 0});
  EXPECT_EQ(strip->textureOffset().x, 0.75f);
  EXPECT_EQ(renderer->material().mainTextureOffset().x, 0.75f);
}

TEST_F(SplineScene, WithoutACurveTheStripIsEmpty) {
  auto* strip = world.CreateGameObject("belt")->AddComponent<SplineMesh>();
  strip->Rebuild();
  EXPECT_EQ(strip->mesh()->vertexCount(), 0);
  SplineComponent& path = Line({0, 0, 0}, {1, 0, 0});
  strip->SetSpline(&path);
  // The strip was given this spline and must notice that it is gone. The next Rebuild gives an
  // empty mesh, as if none had been set, and path may not be used after this line.
  world.DestroyImmediate(&path.gameObject());
  strip->Rebuild();
  EXPECT_EQ(strip->mesh()->vertexCount(), 0);
}

}  // namespace
}  // namespace plat
