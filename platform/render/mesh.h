#pragma once
// Geometry built in code or loaded by name: vertices with optional normals,
// colours and uvs, and triangles as index triples. Every setter checks its
// data against the vertex count; data that does not fit is refused with an
// error line and the mesh stays as it was. version() moves on with every
// change so a backend knows when to upload again.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/math/color.h"
#include "platform/math/vector.h"

namespace plat {

class Mesh {
 public:
  explicit Mesh(std::string name = "") : name_(std::move(name)) {}

  const std::string& name() const { return name_; }
  void SetName(std::string name) { name_ = std::move(name); }

  const std::vector<Vec3>& vertices() const { return vertices_; }
  const std::vector<Vec3>& normals() const { return normals_; }
  const std::vector<Color>& colors() const { return colors_; }
  const std::vector<Vec2>& uv() const { return uv_; }
  const std::vector<int32_t>& triangles() const { return triangles_; }
  int vertexCount() const { return static_cast<int>(vertices_.size()); }

  // Refused when the triangles would refer past the new vertex count; the
  // other channels are dropped when their length no longer matches.
  bool SetVertices(std::vector<Vec3> vertices);
  // Each must be empty or one per vertex.
  bool SetNormals(std::vector<Vec3> normals);
  bool SetColors(std::vector<Color> colors);
  bool SetUVs(std::vector<Vec2> uv);
  // A multiple of three indices, each a vertex of this mesh.
  bool SetTriangles(std::vector<int32_t> triangles);

  // Area-weighted vertex normals from the triangles.
  void RecalculateNormals();
  // Local bounds of the vertices (both zero for an empty mesh).
  Vec3 boundsMin() const;
  Vec3 boundsMax() const;

  void Clear();
  uint64_t version() const { return version_; }

 private:
  template <typename T>
  bool FitsVertices(const std::vector<T>& channel, const char* what) const;

  std::string name_;
  std::vector<Vec3> vertices_;
  std::vector<Vec3> normals_;
  std::vector<Color> colors_;
  std::vector<Vec2> uv_;
  std::vector<int32_t> triangles_;
  uint64_t version_ = 0;
};

using MeshRef = std::shared_ptr<Mesh>;

}  // namespace plat
