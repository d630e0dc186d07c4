#pragma once
// Draws the World through its main camera with OpenGL 3.3: a clear to the
// background, then the draw list lit by one directional light, so a box's
// top, front and sides read apart and its shadow colour shows on the side
// turned away from the light. Named meshes are drawn as their model shapes.
#include <memory>

#include "platform/desktop/draw_list.h"
#include "platform/desktop/gl_program.h"
#include "platform/desktop/gpu_mesh_cache.h"
#include "platform/desktop/model_shapes.h"
#include "platform/desktop/texture_cache.h"
#include "platform/math/color.h"

namespace plat {
class World;
}

namespace plat::desktop {

struct SceneLighting {
  // Towards the light: from above, a little from the left and the viewer's side.
  Vec3 toLight = Vec3{-0.3f, 0.85f, -0.45f}.Normalized();
  // Surfaces without a shadow colour fall to this share of their colour.
  float ambient = 0.55f;
};

class SceneRenderer {
 public:
  // The background where nothing is drawn: the cameras carry no clear colour.
  static constexpr Color kBackground{0.53f, 0.80f, 0.92f, 1};

  // False when the GL programs cannot be built (then nothing can be drawn).
  bool Init();
  // Draws one frame into the current framebuffer of `width` x `height`
  // pixels. Without a main camera only the background is drawn.
  void Render(const World& world, int width, int height);

  SceneLighting lighting;

 private:
  void Draw(const DrawItem& item);

  GlProgram program_;
  ModelShapes shapes_;
  GpuMeshCache meshes_;
  TextureCache textures_;
};

}  // namespace plat::desktop
