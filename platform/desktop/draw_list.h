#pragma once
// What one camera sees, read from the World: every active and enabled mesh
// renderer whose filter holds a mesh with triangles, with the values its
// material and property block resolve to. The list holds nothing the scene
// does not describe; the GL side only turns it into draw calls.
#include <string>
#include <vector>

#include "platform/math/color.h"
#include "platform/math/matrix.h"
#include "platform/math/vector.h"
#include "platform/render/mesh.h"

namespace plat {
class Camera;
class MeshRenderer;
class World;
}  // namespace plat

namespace plat::desktop {

struct DrawItem {
  MeshRef mesh;
  Mat4 model;
  Color color = Color::White();  // "_Color" times "_BaseColor", part way to white when highlighted
  Color shadowColor = Color::White();
  bool hasShadowColor = false;   // "_ColorShadow" set: the unlit side takes it
  float dark = 1;                // "_Dark": the whole surface is multiplied by it
  std::string texture;           // "_MainTex", empty when none
  std::string shader;            // the material's shader; it may bring its own texture
  Vec4 textureScaleOffset{1, 1, 0, 0};
  bool lit = true;               // unlit shaders ("Unlit/...", sprites, UI) skip the light
  bool transparent = false;      // drawn after the opaque items, far to near
  int sortingOrder = 0;
  float viewDepth = 0;           // distance along the camera's view axis
};

struct CameraView {
  Mat4 view;
  Mat4 projection;
  Vec3 eye;
  Vec3 forward;
};

CameraView ViewOf(const Camera& camera);

// The items in drawing order: opaque first, then transparent by sorting
// order and from far to near.
std::vector<DrawItem> CollectDrawList(const World& world, const CameraView& view);

// One renderer's item; false when it draws nothing (no filter, no mesh, no triangles).
bool DescribeRenderer(const MeshRenderer& renderer, const CameraView& view, DrawItem& item);

}  // namespace plat::desktop
