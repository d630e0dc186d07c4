#pragma once
#include "platform/render/mesh.h"

namespace MeshUtility {

// A flat fan over an arc of `angle` degrees of the circle of `radius` in the
// XY plane, from +X counter-clockwise: 101 arc points, every triangle starting
// at the first, facing +Z.
plat::MeshRef GenerateArchMesh(float radius, float angle);

}  // namespace MeshUtility
