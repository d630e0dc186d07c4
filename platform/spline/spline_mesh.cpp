/*
 * Samples a spline at even steps of its length, lays a left and a right vertex at each sample and
 * joins neighbouring rows with two triangles. The sampling is done in world space, and positions
 * and normals are brought into this object's local space before they reach the mesh. Scrolling
 * touches the renderer's material alone, so it needs no rebuild.
 */
#include "platform/spline/spline_mesh.h"

#include <algorithm>
#include <cmath>

#include "platform/math/mathf.h"
#include "platform/render/mesh_filter.h"
#include "platform/render/renderer.h"
#include "platform/scene/transform.h"

namespace plat {
namespace {
// Keeps a hostile spacing from asking for millions of rows.
constexpr int kMaxRows = 4096;
}  // namespace

void SplineMesh::Rebuild() {
  // Clearing comes first, so a missing spline or one with fewer than two points leaves an empty
  // mesh, not the previous strip.
  mesh_->Clear();
  SplineComponent* curve = spline_.Get();
  if (!curve || curve->PointCount() < 2) return;
  const float length = curve->Length();
  const float spacing = rowSpacing > 0 ? rowSpacing : 0.25f;
  // There is one more row than segments: length 1.1 at spacing 0.25 gives ceil(4.4) = 5 segments
  // and 6 rows. The minimum of 1 segment keeps rows - 1 from being zero in the division below.
  const int rows = std::clamp(Mathf::CeilToInt(length / spacing), 1, kMaxRows) + 1;
  const float tile = tileLength > 0 ? tileLength : 1.0f;
  const Transform& self = transform();

  std::vector<Vec3> vertices, normals;
  std::vector<Vec2> uvs;
  vertices.reserve(static_cast<size_t>(rows) * 2);
  normals.reserve(static_cast<size_t>(rows) * 2);
  uvs.reserve(static_cast<size_t>(rows) * 2);
  for (int r = 0; r < rows; ++r) {
    const float t = static_cast<float>(r) / static_cast<float>(rows - 1);
    const Vec3 centre = curve->Evaluate(t);
    const Vec3 along = curve->Tangent(t);
    Vec3 side = Vec3::Cross(up, along).Normalized();
    if (side.SqrLength() == 0) side = Vec3::Right();  // the curve runs along `up` here
    const Vec3 normal = self.InverseTransformDirection(Vec3::Cross(along, side).Normalized());
    const float u = t * length / tile;
    vertices.push_back(self.InverseTransformPoint(centre - side * (width * 0.5f)));
    vertices.push_back(self.InverseTransformPoint(centre + side * (width * 0.5f)));
    normals.push_back(normal);
    normals.push_back(normal);
    uvs.push_back({u, 0});
    uvs.push_back({u, 1});
  }
  std::vector<int32_t> triangles;
  triangles.reserve(static_cast<size_t>(rows - 1) * 6);
  for (int r = 0; r + 1 < rows; ++r) {
    // Vertices go in left, right per row, so row 1 holds 2 and 3 and the first quad is (0, 2, 1)
    // and (1, 2, 3).
    const int32_t left = r * 2, right = left + 1, next_left = left + 2, next_right = left + 3;
    triangles.insert(triangles.end(), {left, next_left, right, right, next_left, next_right});
  }
  mesh_->SetVertices(std::move(vertices));
  mesh_->SetNormals(std::move(normals));
  mesh_->SetUVs(std::move(uvs));
  mesh_->SetTriangles(std::move(triangles));
  if (auto* filter = GetComponent<MeshFilter>()) filter->SetMesh(mesh_);
}

void SplineMesh::SetTextureOffset(Vec2 offset) {
  texture_offset_ = offset;
  if (auto* renderer = GetComponent<Renderer>()) renderer->material().SetMainTextureOffset(offset);
}

}  // namespace plat
