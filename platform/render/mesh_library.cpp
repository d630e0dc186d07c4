/*
 * Keeps meshes in one process-wide table that holds a shared reference to each until it is
 * replaced or cleared.
 */
#include "platform/render/mesh_library.h"

#include <map>

namespace plat {
namespace {

std::map<std::string, MeshRef, std::less<>>& Table() {
  static std::map<std::string, MeshRef, std::less<>> table;
  return table;
}

}  // namespace

MeshRef MeshLibrary::Register(MeshRef mesh) {
  // The key is the name at registration; a later SetName does not move the entry.
  if (mesh) Table()[mesh->name()] = mesh;
  return mesh;
}

MeshRef MeshLibrary::Find(std::string_view name) {
  auto it = Table().find(name);
  return it == Table().end() ? nullptr : it->second;
}

void MeshLibrary::Clear() { Table().clear(); }

}  // namespace plat
