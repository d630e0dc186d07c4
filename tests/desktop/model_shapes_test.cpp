// The named models: which names have a shape, and every shape stays inside
// the box its template described (colliders and layout are built from it).
#include <gtest/gtest.h>

#include <string>

#include "platform/desktop/model_shapes.h"
#include "desktop/support/test_meshes.h"

namespace plat::desktop {
namespace {

TEST(ModelShapesTest, NamesSelectAShapeAndItsNumber) {
  struct Case {
    const char* name;
    bool has_shape;
    ModelKind kind;
    int number;
  };
  const Case cases[] = {
      {"BoxBody2", true, ModelKind::BoxBody, 2}, {"BoxHidden0", true, ModelKind::BoxHidden, 0},
      {"Logo7", true, ModelKind::Logo, 7},       {"Cup3", true, ModelKind::Cup, 3},
      {"BarSlot", true, ModelKind::BarSlot, 0},  {"BarSlotLock", true, ModelKind::BarLock, 0},
      {"Tunnel1", true, ModelKind::Tunnel, 1},   {"CupPlace", false, ModelKind::Cup, 0},
      {"Cup-1", false, ModelKind::Cup, 0},       {"Spline Mesh", false, ModelKind::Cup, 0},
      {"", false, ModelKind::Cup, 0},
  };
  for (const Case& c : cases) {
    const auto parsed = ParseModelName(c.name);
    ASSERT_EQ(parsed.has_value(), c.has_shape) << c.name;
    if (!parsed) continue;
    EXPECT_EQ(parsed->kind, c.kind) << c.name;
    EXPECT_EQ(parsed->number, c.number) << c.name;
  }
}

TEST(ModelShapesTest, EveryShapeStaysInsideItsDescribedBounds) {
  const Vec3 min{-1.0f, 0, -0.6f}, max{1.0f, 1.0f, 0.6f};
  for (const ModelKind kind : {ModelKind::BoxBody, ModelKind::BoxHidden, ModelKind::Logo, ModelKind::Cup,
                               ModelKind::BarSlot, ModelKind::BarLock, ModelKind::Tunnel})
    for (int number = 0; number < 8; ++number) {
      const MeshRef shape = BuildModelShape({kind, number}, min, max, Color::White());
      ASSERT_GT(shape->triangles().size(), 0u);
      const Vec3 lo = shape->boundsMin(), hi = shape->boundsMax();
      // The hidden box's lid seam stands out by a hair, as a seam does.
      const float slack = 0.02f * 2.0f;
      EXPECT_GE(lo.x, min.x - slack) << static_cast<int>(kind) << "/" << number;
      EXPECT_GE(lo.y, min.y - 1e-4f) << static_cast<int>(kind) << "/" << number;
      EXPECT_GE(lo.z, min.z - slack) << static_cast<int>(kind) << "/" << number;
      EXPECT_LE(hi.x, max.x + slack) << static_cast<int>(kind) << "/" << number;
      EXPECT_LE(hi.y, max.y + 1e-4f) << static_cast<int>(kind) << "/" << number;
      EXPECT_LE(hi.z, max.z + slack) << static_cast<int>(kind) << "/" << number;
    }
}

TEST(ModelShapesTest, ABoxBodyShowsOnePlacePerCupItHolds) {
  // Each place is a dark recess disc: count the triangles drawn in the recess colour.
  for (int type = 0; type < 3; ++type) {
    const MeshRef shape = BuildModelShape({ModelKind::BoxBody, type}, {-1, 0, -0.6f}, {1, 1, 0.6f}, Color::White());
    const auto& colors = shape->colors();
    int recess_centres = 0;
    // A disc is a centre vertex and its rim; the centre comes first.
    for (size_t i = 0; i + 1 < colors.size(); ++i)
      if (colors[i].r < 0.5f && (i == 0 || colors[i - 1].r >= 0.5f)) ++recess_centres;
    EXPECT_EQ(recess_centres, PlaceGridOfBoxType(type).places) << "type " << type;
  }
}

TEST(ModelShapesTest, AShapeFollowsItsDescribedMeshAndOtherMeshesDrawAsTheyAre) {
  ModelShapes shapes;
  const MeshRef cup = testing::BlockMesh("Cup2", {0.35f, 0.5f, 0.35f}, {0.9f, 0.2f, 0.3f, 1});
  const MeshRef shape = shapes.ShapeFor(cup);
  ASSERT_NE(shape, cup);
  EXPECT_EQ(shape->name(), "Cup2");
  EXPECT_EQ(shapes.ShapeFor(cup), shape) << "made once";
  EXPECT_EQ(shape->colors().front(), (Color{0.9f, 0.2f, 0.3f, 1})) << "in the described colour";

  cup->SetColors(std::vector<Color>(8, Color{0.1f, 0.2f, 0.9f, 1}));
  EXPECT_EQ(shapes.ShapeFor(cup)->colors().front(), (Color{0.1f, 0.2f, 0.9f, 1})) << "rebuilt after a change";

  const MeshRef belt = testing::BlockMesh("Spline Mesh", {1, 1, 1});
  EXPECT_EQ(shapes.ShapeFor(belt), belt);
}

}  // namespace
}  // namespace plat::desktop
