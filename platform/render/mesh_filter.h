#pragma once
// The mesh an object's mesh renderer draws: a shared mesh (from the library,
// shown by many filters), or this filter's own copy once mesh() is asked for.
#include "platform/render/mesh.h"
#include "platform/scene/component.h"

namespace plat {

class MeshFilter final : public Component {
 public:
  const MeshRef& sharedMesh() const { return mesh_; }
  void SetSharedMesh(MeshRef mesh) {
    mesh_ = std::move(mesh);
    owned_ = false;
  }

  // This filter's own mesh: a copy of the shared one made on first use (an
  // empty mesh when there is none); edits to it show on this object only.
  Mesh& mesh();
  // Makes `mesh` this filter's own mesh (a runtime-built mesh, say).
  void SetMesh(MeshRef mesh) {
    mesh_ = std::move(mesh);
    owned_ = true;
  }

 private:
  MeshRef mesh_;
  bool owned_ = false;
};

}  // namespace plat
