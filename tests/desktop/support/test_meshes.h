#pragma once
// Meshes as templates describe them: a named block of a size, standing on its base.
#include <string>

#include "platform/math/color.h"
#include "platform/math/vector.h"
#include "platform/render/mesh.h"

namespace plat::desktop::testing {

MeshRef BlockMesh(const std::string& name, Vec3 size, Color color = Color::White());

}  // namespace plat::desktop::testing
