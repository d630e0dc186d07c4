/*
 * Holds a mesh's vertex channels and triangles and refuses data that would not fit together.
 * Normals, colours and UVs are either empty or as long as the vertices, and triangle indices stay
 * within them, so vertices have to be set before the rest. Checks come before the move, so a
 * refused call leaves the mesh as it was; a change that goes through raises version_.
 */
#include "platform/render/mesh.h"

#include <algorithm>
#include <string>

#include "platform/log/log.h"

namespace plat {

template <typename T>
bool Mesh::FitsVertices(const std::vector<T>& channel, const char* what) const {
  // An empty channel passes, which is how a caller removes one.
  if (channel.empty() || channel.size() == vertices_.size()) return true;
  Log::Error("Mesh " + name_ + ": " + what + " has " + std::to_string(channel.size()) + " entries for " +
             std::to_string(vertices_.size()) + " vertices");
  return false;
}

bool Mesh::SetVertices(std::vector<Vec3> vertices) {
  // Stored indices are never negative, as SetTriangles refuses those. To go down from 8 vertices
  // to 4, first replace the triangles that use index 4 or above.
  for (int32_t index : triangles_)
    if (static_cast<size_t>(index) >= vertices.size()) {
      Log::Error("Mesh " + name_ + ": triangles refer past the new vertex count");
      return false;
    }
  vertices_ = std::move(vertices);
  // A channel that already has the new length is kept with its old values; others are dropped.
  if (normals_.size() != vertices_.size()) normals_.clear();
  if (colors_.size() != vertices_.size()) colors_.clear();
  if (uv_.size() != vertices_.size()) uv_.clear();
  ++version_;
  return true;
}

bool Mesh::SetNormals(std::vector<Vec3> normals) {
  if (!FitsVertices(normals, "normals")) return false;
  normals_ = std::move(normals);
  ++version_;
  return true;
}

bool Mesh::SetColors(std::vector<Color> colors) {
  if (!FitsVertices(colors, "colors")) return false;
  colors_ = std::move(colors);
  ++version_;
  return true;
}

bool Mesh::SetUVs(std::vector<Vec2> uv) {
  if (!FitsVertices(uv, "uv")) return false;
  uv_ = std::move(uv);
  ++version_;
  return true;
}

bool Mesh::SetTriangles(std::vector<int32_t> triangles) {
  if (triangles.size() % 3 != 0) {
    Log::Error("Mesh " + name_ + ": triangle index count is not a multiple of 3");
    return false;
  }
  for (int32_t index : triangles)
    if (index < 0 || static_cast<size_t>(index) >= vertices_.size()) {
      Log::Error("Mesh " + name_ + ": triangle index " + std::to_string(index) + " is out of bounds");
      return false;
    }
  triangles_ = std::move(triangles);
  ++version_;
  return true;
}

void Mesh::RecalculateNormals() {
  std::vector<Vec3> normals(vertices_.size());
  for (size_t t = 0; t + 2 < triangles_.size(); t += 3) {
    const auto a = static_cast<size_t>(triangles_[t]);
    const auto b = static_cast<size_t>(triangles_[t + 1]);
    const auto c = static_cast<size_t>(triangles_[t + 2]);
    // The cross product's length is twice the area: larger faces weigh more.
    const Vec3 face = Vec3::Cross(vertices_[b] - vertices_[a], vertices_[c] - vertices_[a]);
    normals[a] += face;
    normals[b] += face;
    normals[c] += face;
  }
  // Scaled only after all faces are added, or the area weights would be lost.
  for (Vec3& n : normals) n = n.Normalized();
  normals_ = std::move(normals);
  ++version_;
}

Vec3 Mesh::boundsMin() const {
  if (vertices_.empty()) return {};
  // Starting from a vertex, not from zero, keeps the origin out: x values 2 and 5 give 2.
  Vec3 m = vertices_.front();
  for (const Vec3& v : vertices_) m = Vec3::Min(m, v);
  return m;
}

Vec3 Mesh::boundsMax() const {
  if (vertices_.empty()) return {};
  Vec3 m = vertices_.front();
  for (const Vec3& v : vertices_) m = Vec3::Max(m, v);
  return m;
}

void Mesh::Clear() {
  vertices_.clear();
  normals_.clear();
  colors_.clear();
  uv_.clear();
  triangles_.clear();
  // Raised, not reset, so that clearing shows as a change too.
  ++version_;
}

}  // namespace plat
