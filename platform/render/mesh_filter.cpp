/*
 * Swaps a shared mesh for a private copy once, then returns that copy until a setter replaces it.
 */
#include "platform/render/mesh_filter.h"

namespace plat {

Mesh& MeshFilter::mesh() {
  if (!owned_ || !mesh_) {
    auto copy = mesh_ ? std::make_shared<Mesh>(*mesh_) : std::make_shared<Mesh>();
    if (mesh_) copy->SetName(mesh_->name() + " Instance");
    mesh_ = std::move(copy);
    owned_ = true;
  }
  return *mesh_;
}

}  // namespace plat
