#pragma once
// Meshes uploaded to the GPU, one vertex array per engine mesh, uploaded
// again when the mesh's version moves on (a belt rebuilt along its spline, a
// runtime mesh edited) and released once the engine mesh is gone.
#include <cstdint>
#include <memory>
#include <unordered_map>

#include "platform/desktop/gl.h"
#include "platform/render/mesh.h"

namespace plat::desktop {

struct GpuMesh {
  GLuint vertex_array = 0;
  GLuint vertex_buffer = 0;
  GLuint index_buffer = 0;
  GLsizei index_count = 0;
};

class GpuMeshCache {
 public:
  // Vertex attribute locations the programs bind.
  static constexpr GLuint kPosition = 0, kNormal = 1, kColor = 2, kUv = 3;

  GpuMeshCache() = default;
  ~GpuMeshCache();
  GpuMeshCache(const GpuMeshCache&) = delete;
  GpuMeshCache& operator=(const GpuMeshCache&) = delete;

  // The uploaded form of `mesh`, current with its version; nothing for a
  // mesh without triangles.
  const GpuMesh* Get(const MeshRef& mesh);
  // Releases the uploads of meshes that no longer exist.
  void Prune();

 private:
  struct Entry {
    std::weak_ptr<Mesh> source;
    uint64_t version = 0;
    GpuMesh gpu;
  };
  static void Upload(const Mesh& mesh, GpuMesh& gpu);
  static void Release(GpuMesh& gpu);

  std::unordered_map<const Mesh*, Entry> entries_;
};

}  // namespace plat::desktop
