#pragma once
// A flat strip (a belt, a chain) generated along a spline, with a texture
// offset to scroll it. Texture u runs along the curve (one repeat per
// `tileLength` units of length) and v across it from the left edge (0) to the
// right edge (1), so scrolling the offset's x moves the texture along the
// path. Vertices are in this object's local space; triangles face `up` and
// wind clockwise seen from that side.
//
// The mesh goes into the object's MeshFilter when it has one, and the offset
// into its renderer's own material ("_MainTex").
#include "platform/render/mesh.h"
#include "platform/scene/component.h"
#include "platform/spline/spline_component.h"

namespace plat {

class SplineMesh : public Component {
 public:
  float width = 1.0f;
  // Distance between rows of vertices along the curve (at least one row per end).
  float rowSpacing = 0.25f;
  float tileLength = 1.0f;
  Vec3 up = Vec3::Up();

  SplineComponent* spline() const { return spline_.Get(); }
  void SetSpline(SplineComponent* spline) { spline_ = spline; }

  // Builds the strip from the spline as it is now.
  void Rebuild();
  const MeshRef& mesh() const { return mesh_; }

  Vec2 textureOffset() const { return texture_offset_; }
  void SetTextureOffset(Vec2 offset);

 private:
  Ref<SplineComponent> spline_;
  MeshRef mesh_ = std::make_shared<Mesh>("Spline Mesh");
  Vec2 texture_offset_;
};

}  // namespace plat
