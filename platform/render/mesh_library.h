#pragma once
// Meshes by name, for data that names them ("Cup_3"), as the game's model
// assets were found by name.
#include <string>
#include <string_view>

#include "platform/render/mesh.h"

namespace plat {

class MeshLibrary {
 public:
  // Registers `mesh` under its name (replacing any earlier one) and returns it.
  static MeshRef Register(MeshRef mesh);
  // Nothing when no mesh has that name.
  static MeshRef Find(std::string_view name);
  static void Clear();
};

}  // namespace plat
