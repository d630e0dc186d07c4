/*
 * Generates the scene's simple meshes and shares them through the mesh library. Both builders
 * first look the name up, and only when it is new do they lay out vertices, texture coordinates
 * and triangles and pass them to FinishMesh, which colours and registers the result. Triangles are
 * wound so that the cross product of their first two edges points outward.
 */
#include "sibling_game/scene/tray_meshes.h"

#include <cmath>
#include <memory>
#include <vector>

#include "platform/render/mesh_library.h"

namespace Qorv::Loftra {
namespace {

// The mesh with its data in one colour and its normals, in the library.
plat::MeshRef FinishMesh(const std::shared_ptr<plat::Mesh>& mesh, const std::vector<plat::Vec3>& vertices,
                         const std::vector<plat::Vec2>& uvs, const std::vector<int32_t>& triangles, plat::Color color) {
  mesh->SetVertices(vertices);
  mesh->SetUVs(uvs);
  mesh->SetColors(std::vector<plat::Color>(vertices.size(), color));
  mesh->SetTriangles(triangles);
  // Normals are worked out from the vertices and triangles, so both must be set by now.
  mesh->RecalculateNormals();
  return plat::MeshLibrary::Register(mesh);
}

}  // namespace

plat::MeshRef TrayBlockMesh(const std::string& name, plat::Vec3 size, plat::Color color) {
  // The name alone is the key: a second call with the same name but another size or colour gets
  // the first mesh back. Callers must put whatever varies into the name.
  if (plat::MeshRef found = plat::MeshLibrary::Find(name)) return found;
  auto mesh = std::make_shared<plat::Mesh>(name);
  const float x = size.x * 0.5f, y = size.y, z = size.z * 0.5f;
  // Four vertices per face so each face keeps its own normal and uv square.
  const plat::Vec3 corners[8] = {{-x, 0, -z}, {x, 0, -z}, {x, 0, z}, {-x, 0, z},
                                 {-x, y, -z}, {x, y, -z}, {x, y, z}, {-x, y, z}};
  // In order: top, bottom, -z, +x, +z, -x. Reversing a row would turn that face inward.
  const int faces[6][4] = {{4, 7, 6, 5}, {0, 1, 2, 3}, {0, 4, 5, 1}, {1, 5, 6, 2}, {2, 6, 7, 3}, {3, 7, 4, 0}};
  std::vector<plat::Vec3> vertices;
  std::vector<plat::Vec2> uvs;
  std::vector<int32_t> triangles;
  for (const auto& face : faces) {
    const auto base = static_cast<int32_t>(vertices.size());
    for (int k = 0; k < 4; ++k) {
      const plat::Vec3 v = corners[face[k]];
      vertices.push_back(v);
      // Maps -x..x onto 0..1; the tests avoid dividing by zero for a block with no width or depth.
      uvs.push_back({x > 0 ? (v.x + x) / (2 * x) : 0, z > 0 ? (v.z + z) / (2 * z) : 0});
    }
    // Splits the square into two triangles; the second face, with base 4, gives 4, 5, 6 and 4, 6,
    // 7.
    for (int32_t i : {0, 1, 2, 0, 2, 3}) triangles.push_back(base + i);
  }
  return FinishMesh(mesh, vertices, uvs, triangles, color);
}

plat::MeshRef TrayLatheMesh(const std::string& name, const std::vector<LatheRing>& rings, int sides,
                            plat::Color color, float turn) {
  // Shared by name as in TrayBlockMesh. A new mesh needs at least two rings, since the v
  // coordinate divides by the ring count less one.
  if (plat::MeshRef found = plat::MeshLibrary::Find(name)) return found;
  auto mesh = std::make_shared<plat::Mesh>(name);
  std::vector<plat::Vec3> vertices;
  std::vector<plat::Vec2> uvs;
  std::vector<int32_t> triangles;
  const float step = 2 * plat::kPi / static_cast<float>(sides);
  // With 4 sides and no turn the corners lie on the axes; 45 degrees brings the flat sides
  // parallel to them.
  const float offset = turn * plat::kDeg2Rad;
  for (size_t r = 0; r < rings.size(); ++r)
    for (int s = 0; s <= sides; ++s) {
      // The last step repeats the first position so that u can reach 1 at the seam, which makes 13
      // vertices per ring for 12 sides.
      const float a = offset + step * static_cast<float>(s);
      vertices.push_back({rings[r].radius * std::cos(a), rings[r].y, rings[r].radius * std::sin(a)});
      uvs.push_back({static_cast<float>(s) / static_cast<float>(sides),
                     static_cast<float>(r) / static_cast<float>(rings.size() - 1)});
    }
  const int32_t stride = sides + 1;
  for (int32_t r = 0; r + 1 < static_cast<int32_t>(rings.size()); ++r)
    for (int32_t s = 0; s < sides; ++s) {
      // With 12 sides the stride is 13, so ring 1, step 2 gives a = 15, b = 16, c = 28, d = 29.
      const int32_t a = r * stride + s, b = a + 1, c = a + stride, d = c + 1;
      triangles.insert(triangles.end(), {a, c, b, b, c, d});
    }
  // Caps close the ends that have a radius.
  auto cap = [&](const LatheRing& ring, bool top) {
    // A ring of radius 0 has already drawn the shape to a point.
    if (ring.radius <= 0) return;
    const auto centre = static_cast<int32_t>(vertices.size());
    vertices.push_back({0, ring.y, 0});
    uvs.push_back({0.5f, 0.5f});
    for (int s = 0; s < sides; ++s) {
      const float a0 = offset + step * static_cast<float>(s), a1 = a0 + step;
      const auto i0 = static_cast<int32_t>(vertices.size());
      // The rim gets its own vertices, so the cap's normals don't blend with the sides'.
      vertices.push_back({ring.radius * std::cos(a0), ring.y, ring.radius * std::sin(a0)});
      vertices.push_back({ring.radius * std::cos(a1), ring.y, ring.radius * std::sin(a1)});
      uvs.push_back({0, 0});
      uvs.push_back({1, 0});
      // Top and bottom use opposite orders so that both face outward.
      if (top) triangles.insert(triangles.end(), {centre, i0 + 1, i0});
      else triangles.insert(triangles.end(), {centre, i0, i0 + 1});
    }
  };
  cap(rings.front(), false);
  cap(rings.back(), true);
  return FinishMesh(mesh, vertices, uvs, triangles, color);
}

}  // namespace Qorv::Loftra
