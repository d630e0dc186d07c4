/*
 * Keeps GL copies of engine meshes, keyed by mesh address. Get compares an entry's weak reference
 * and version with the mesh passed in and calls Upload when either differs; Prune and the
 * destructor give the GL objects back through Release. Entries do not own their mesh, so it can
 * die while cached, and Prune then finds it. The GL calls need the context to be current, also at
 * destruction.
 */
#include "platform/desktop/gpu_mesh_cache.h"

#include <cstddef>
#include <vector>

namespace plat::desktop {
namespace {

// Interleaved vertex: position, normal, colour, uv.
struct Vertex {
  float position[3];
  float normal[3];
  float color[4];
  float uv[2];
};

}  // namespace

GpuMeshCache::~GpuMeshCache() {
  for (auto& [key, entry] : entries_) Release(entry.gpu);
}

const GpuMesh* GpuMeshCache::Get(const MeshRef& mesh) {
  if (!mesh || mesh->triangles().empty()) return nullptr;
  // A new entry has an empty source, so it takes the upload path below. The pointer returned stays
  // valid while other meshes are added, as unordered_map does not move its elements, but not once
  // Prune erases the entry.
  Entry& entry = entries_[mesh.get()];
  // The same address may now hold a different mesh than the one uploaded.
  const bool same_mesh = entry.source.lock() == mesh;
  if (!same_mesh || entry.version != mesh->version() || entry.gpu.vertex_array == 0) {
    entry.source = mesh;
    entry.version = mesh->version();
    Upload(*mesh, entry.gpu);
  }
  return &entry.gpu;
}

void GpuMeshCache::Prune() {
  for (auto it = entries_.begin(); it != entries_.end();) {
    if (it->second.source.expired()) {
      Release(it->second.gpu);
      it = entries_.erase(it);
    } else {
      ++it;
    }
  }
}

void GpuMeshCache::Upload(const Mesh& mesh, GpuMesh& gpu) {
  // The GL names are made once; a later upload refills the same buffers.
  if (gpu.vertex_array == 0) {
    glGenVertexArrays(1, &gpu.vertex_array);
    glGenBuffers(1, &gpu.vertex_buffer);
    glGenBuffers(1, &gpu.index_buffer);
  }
  const auto& positions = mesh.vertices();
  // An attribute counts only with one value per position: 24 positions with 20 normals fall back
  // to up for all 24, so the loop does not read past a shorter array.
  const bool has_normals = mesh.normals().size() == positions.size();
  const bool has_colors = mesh.colors().size() == positions.size();
  const bool has_uv = mesh.uv().size() == positions.size();
  std::vector<Vertex> vertices(positions.size());
  for (size_t i = 0; i < positions.size(); ++i) {
    Vertex& v = vertices[i];
    v.position[0] = positions[i].x, v.position[1] = positions[i].y, v.position[2] = positions[i].z;
    const Vec3 n = has_normals ? mesh.normals()[i] : Vec3::Up();
    v.normal[0] = n.x, v.normal[1] = n.y, v.normal[2] = n.z;
    const Color c = has_colors ? mesh.colors()[i] : Color::White();
    v.color[0] = c.r, v.color[1] = c.g, v.color[2] = c.b, v.color[3] = c.a;
    const Vec2 uv = has_uv ? mesh.uv()[i] : Vec2{};
    v.uv[0] = uv.x, v.uv[1] = uv.y;
  }
  std::vector<uint32_t> indices(mesh.triangles().begin(), mesh.triangles().end());

  glBindVertexArray(gpu.vertex_array);
  glBindBuffer(GL_ARRAY_BUFFER, gpu.vertex_buffer);
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices.size() * sizeof(Vertex)), vertices.data(),
               GL_DYNAMIC_DRAW);
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, gpu.index_buffer);
  glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices.size() * sizeof(uint32_t)), indices.data(),
               GL_DYNAMIC_DRAW);
  // The vertex array records each attribute with the array buffer bound at this moment. With
  // 4-byte floats the stride is 48 bytes and the offsets are 0, 12, 24 and 40.
  const auto attribute = [](GLuint location, GLint size, size_t offset) {
    glEnableVertexAttribArray(location);
    glVertexAttribPointer(location, size, GL_FLOAT, GL_FALSE, sizeof(Vertex),
                          reinterpret_cast<const void*>(offset));  // NOLINT: GL takes buffer offsets as pointers
  };
  attribute(kPosition, 3, offsetof(Vertex, position));
  attribute(kNormal, 3, offsetof(Vertex, normal));
  attribute(kColor, 4, offsetof(Vertex, color));
  attribute(kUv, 2, offsetof(Vertex, uv));
  // Unbound so that a later index buffer binding cannot replace the one this vertex array
  // recorded.
  glBindVertexArray(0);
  gpu.index_count = static_cast<GLsizei>(indices.size());
}

void GpuMeshCache::Release(GpuMesh& gpu) {
  if (gpu.vertex_array) glDeleteVertexArrays(1, &gpu.vertex_array);
  if (gpu.vertex_buffer) glDeleteBuffers(1, &gpu.vertex_buffer);
  if (gpu.index_buffer) glDeleteBuffers(1, &gpu.index_buffer);
  // Zeroed names make a second Release do nothing and a later Upload create new objects.
  gpu = {};
}

}  // namespace plat::desktop
