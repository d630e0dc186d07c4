/*
 * Builds a box mesh from eight shared corners and twelve triangles, two for each face.
 */
#include "desktop/support/test_meshes.h"

#include <memory>
#include <vector>

namespace plat::desktop::testing {

MeshRef BlockMesh(const std::string& name, Vec3 size, Color color) {
  auto mesh = std::make_shared<Mesh>(name);
  // Halving x and z centres the block: size {2, 3, 4} spans x -1 to 1, y 0 to 3, z -2 to 2.
  const float x = size.x * 0.5f, y = size.y, z = size.z * 0.5f;
  mesh->SetVertices({{-x, 0, -z}, {x, 0, -z}, {x, 0, z}, {-x, 0, z}, {-x, y, -z}, {x, y, -z}, {x, y, z}, {-x, y, z}});
  mesh->SetColors(std::vector<Color>(8, color));
  mesh->SetTriangles({0, 2, 1, 0, 3, 2, 4, 5, 6, 4, 6, 7, 0, 1, 5, 0, 5, 4, 1, 2, 6, 1, 6, 5, 2, 3, 7, 2, 7, 6, 3, 0, 4, 3, 4, 7});
  mesh->RecalculateNormals();
  return mesh;
}

}  // namespace plat::desktop::testing
