/*
 * Checks the arc mesh built from a radius and an angle in degrees: where its points lie, how its
 * triangles join them, and its normals and colours.
 */
#include "framework/util/mesh_utility.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

TEST(MeshUtility, ArchMeshFansOverTheArcFacingForward) {
  const plat::MeshRef mesh = MeshUtility::GenerateArchMesh(2, 90);
  ASSERT_EQ(mesh->vertexCount(), 101);
  const auto& v = mesh->vertices();
  EXPECT_NEAR(v[0].x, 2, 1e-5f);
  EXPECT_NEAR(v[0].y, 0, 1e-5f);
  // Vertex 50 is halfway, at 45 degrees, so both coordinates are 2 * cos 45 = sqrt(2).
  EXPECT_NEAR(v[50].x, std::sqrt(2.0f), 1e-5f);
  EXPECT_NEAR(v[50].y, std::sqrt(2.0f), 1e-5f);
  EXPECT_NEAR(v[100].x, 0, 1e-5f);
  EXPECT_NEAR(v[100].y, 2, 1e-5f);
  for (const plat::Vec3& p : v) EXPECT_NEAR(std::hypot(p.x, p.y), 2, 1e-5f);

  const auto& t = mesh->triangles();
  // The fan hinges on vertex 0, not on the centre, so 101 points give 99 triangles.
  ASSERT_EQ(t.size(), 99u * 3);
  for (size_t k = 0; k < 99; ++k) {
    EXPECT_EQ(t[3 * k], 0);
    EXPECT_EQ(t[3 * k + 1], static_cast<int32_t>(k + 1));
    EXPECT_EQ(t[3 * k + 2], static_cast<int32_t>(k + 2));
  }
  ASSERT_EQ(mesh->normals().size(), 101u);
  EXPECT_EQ(mesh->normals()[7], (plat::Vec3{0, 0, 1}));
  ASSERT_EQ(mesh->colors().size(), 101u);
  EXPECT_EQ(mesh->colors()[100], plat::Color::White());
}

}  // namespace
