#pragma once
// The tray scene's meshes, made once per name and kept in the mesh library:
// blocks standing on their base and turned shapes (a profile of rings turned
// about the y axis), coloured per vertex, with texture coordinates.
#include <string>
#include <vector>

#include "platform/math/color.h"
#include "platform/math/vector.h"
#include "platform/render/mesh.h"

namespace Qorv::Loftra {

// A block of `size` standing on its base (uv 0..1 over the top face's x and z).
plat::MeshRef TrayBlockMesh(const std::string& name, plat::Vec3 size, plat::Color color);

// One ring of a turned shape: its radius at height y.
struct LatheRing {
  float radius;
  float y;
};
// The rings from the bottom up, turned in `sides` steps (4 gives a square
// section, 12 a round one); `turn` rotates the section in degrees.
plat::MeshRef TrayLatheMesh(const std::string& name, const std::vector<LatheRing>& rings, int sides,
                            plat::Color color, float turn = 0);

}  // namespace Qorv::Loftra
