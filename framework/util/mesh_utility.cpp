/*
 * Builds a fan mesh by placing points along an arc and joining them into triangles that share the
 * first point. The vertex, normal and colour arrays must keep the same length.
 */
#include "framework/util/mesh_utility.h"

#include <cmath>
#include <memory>
#include <vector>

namespace MeshUtility {
namespace {
constexpr int32_t kArcPoints = 101;
}  // namespace

plat::MeshRef GenerateArchMesh(float radius, float angle) {
  std::vector<plat::Vec3> vertices;
  vertices.reserve(kArcPoints);
  for (int32_t i = 0; i < kArcPoints; ++i) {
    // 101 points span 100 steps, so the last lands on the full angle; with 90 degrees, point 50
    // lies at 45.
    const float b = angle * static_cast<float>(i) / (kArcPoints - 1) * plat::kDeg2Rad;
    vertices.push_back({radius * std::cos(b), radius * std::sin(b), 0});
  }
  // Fanning from vertex 0 over consecutive arc points gives one triangle per
  // pair after it: 99 of them.
  std::vector<int32_t> triangles;
  triangles.reserve(static_cast<size_t>(kArcPoints - 2) * 3);
  // The circle's centre is not a vertex, so 90 degrees fills the area between arc and chord, not a
  // pie slice.
  for (int32_t k = 0; k + 2 < kArcPoints; ++k) triangles.insert(triangles.end(), {0, k + 1, k + 2});

  auto mesh = std::make_shared<plat::Mesh>();
  mesh->SetVertices(std::move(vertices));
  mesh->SetNormals(std::vector<plat::Vec3>(kArcPoints, plat::Vec3{0, 0, 1}));
  mesh->SetColors(std::vector<plat::Color>(kArcPoints, plat::Color::White()));
  mesh->SetTriangles(std::move(triangles));
  return mesh;
}

}  // namespace MeshUtility
