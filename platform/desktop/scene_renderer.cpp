/*
 * Draws the world through the main camera with one shader program. Init builds the program and
 * needs a current OpenGL context; Render then clears the frame, sets the uniforms shared by all
 * items and walks the draw list, and Draw sets those of one item. ModelShapes swaps each item's
 * mesh for its detailed shape before the mesh cache supplies the GPU buffers.
 */
#include "platform/desktop/scene_renderer.h"

#include "platform/camera/camera.h"
#include "platform/log/log.h"
#include "platform/world/world.h"

namespace plat::desktop {
namespace {

constexpr const char* kVertexShader = R"(#version 330 core
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec4 aColor;
layout(location = 3) in vec2 aUv;
uniform mat4 uModel;
uniform mat4 uNormalMatrix;
uniform mat4 uViewProjection;
out vec3 vWorld;
out vec3 vNormal;
out vec4 vColor;
out vec2 vUv;
void main() {
  vec4 world = uModel * vec4(aPosition, 1.0);
  vWorld = world.xyz;
  vNormal = mat3(uNormalMatrix) * aNormal;
  vColor = aColor;
  vUv = aUv;
  gl_Position = uViewProjection * world;
}
)";

// Light ramps in over the first 80 % of the angle, so faces turned towards
// the light show their colour exactly and the far sides take the shadow.
constexpr const char* kFragmentShader = R"(#version 330 core
in vec3 vWorld;
in vec3 vNormal;
in vec4 vColor;
in vec2 vUv;
uniform vec4 uColor;
uniform vec4 uShadowColor;
uniform int uHasShadowColor;
uniform float uDark;
uniform int uLit;
uniform int uHasTexture;
uniform sampler2D uTexture;
uniform vec4 uTextureScaleOffset;
uniform vec3 uToLight;
uniform vec3 uEye;
uniform float uAmbient;
out vec4 fragColor;
void main() {
  vec4 albedo = uColor * vColor;
  if (uHasTexture == 1) albedo *= texture(uTexture, vUv * uTextureScaleOffset.xy + uTextureScaleOffset.zw);
  vec3 rgb = albedo.rgb;
  if (uLit == 1) {
    vec3 n = normalize(vNormal);
    if (dot(n, uEye - vWorld) < 0.0) n = -n;  // both sides of thin surfaces are lit
    float light = smoothstep(0.0, 0.8, dot(n, uToLight));
    vec3 shade = uHasShadowColor == 1 ? uShadowColor.rgb * vColor.rgb : rgb * uAmbient;
    rgb = mix(shade, rgb, light);
  }
  fragColor = vec4(rgb * uDark, albedo.a);
}
)";

// Used on the inverse model matrix to carry normals. Under a scale of (2, 1, 1) positions double
// in x while normals halve in x, which keeps them perpendicular to stretched surfaces; the
// fragment shader restores their length.
Mat4 Transposed(const Mat4& a) {
  Mat4 t;
  for (int c = 0; c < 4; ++c)
    for (int r = 0; r < 4; ++r) t.m[c][r] = a.m[r][c];
  return t;
}

}  // namespace

bool SceneRenderer::Init() {
  if (!program_.Build(kVertexShader, kFragmentShader)) {
    Log::Error("Desktop renderer: the scene shader did not build");
    return false;
  }
  return true;
}

void SceneRenderer::Render(const World& world, int width, int height) {
  glViewport(0, 0, width, height);
  glClearColor(kBackground.r, kBackground.g, kBackground.b, 1);
  // glClear leaves the depth buffer alone while depth writes are off.
  glDepthMask(GL_TRUE);
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  // Shapes go first, as dropping an entry may release the last reference to a built mesh before
  // the mesh cache is pruned.
  shapes_.Prune();
  meshes_.Prune();
  // The frame is already cleared, so without a program or camera the background shows.
  if (!program_.valid()) return;
  const Camera* camera = Camera::main();
  if (!camera) return;

  const CameraView view = ViewOf(*camera);
  const std::vector<DrawItem> items = CollectDrawList(world, view);
  glEnable(GL_DEPTH_TEST);
  glDepthFunc(GL_LEQUAL);
  glDisable(GL_CULL_FACE);  // thin surfaces (belts, lids, covers) show from both sides
  program_.Use();
  program_.Set("uViewProjection", view.projection * view.view);
  // Must have length 1, because the shader takes its dot product with the normal as a cosine: 0.8
  // and above is full colour, 0.4 is an even mix with the shadow.
  program_.Set("uToLight", lighting.toLight.Normalized());
  program_.Set("uAmbient", lighting.ambient);
  program_.Set("uEye", view.eye);
  program_.Set("uTexture", 0);
  bool blending = false;
  for (const DrawItem& item : items) {
    // Blending stays on from the first transparent item to the end of the list, so opaque items
    // must come before it. Transparent ones still test depth but do not write it, so they cannot
    // hide one another.
    if (item.transparent && !blending) {
      blending = true;
      glEnable(GL_BLEND);
      glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
      glDepthMask(GL_FALSE);
    }
    Draw(item);
  }
  // Left off, the depth mask would carry over into later drawing.
  glDepthMask(GL_TRUE);
  glDisable(GL_BLEND);
  glDisable(GL_DEPTH_TEST);
  glBindVertexArray(0);
}

void SceneRenderer::Draw(const DrawItem& item) {
  // A null mesh passes through ShapeFor as null.
  const GpuMesh* gpu = meshes_.Get(shapes_.ShapeFor(item.mesh));
  if (!gpu) return;
  program_.Set("uModel", item.model);
  program_.Set("uNormalMatrix", Transposed(item.model.Inverse()));
  program_.Set("uColor", item.color);
  program_.Set("uShadowColor", item.shadowColor);
  program_.Set("uHasShadowColor", item.hasShadowColor ? 1 : 0);
  program_.Set("uDark", item.dark);
  program_.Set("uLit", item.lit ? 1 : 0);
  // An item without its own texture takes its shader's default; 0 means none, and the shader then
  // skips sampling.
  const GLuint texture = item.texture.empty() ? textures_.ShaderDefault(item.shader) : textures_.Get(item.texture);
  program_.Set("uHasTexture", texture ? 1 : 0);
  program_.Set("uTextureScaleOffset", item.textureScaleOffset);
  glActiveTexture(GL_TEXTURE0);
  glBindTexture(GL_TEXTURE_2D, texture);
  glBindVertexArray(gpu->vertex_array);
  glDrawElements(GL_TRIANGLES, gpu->index_count, GL_UNSIGNED_INT, nullptr);
}

}  // namespace plat::desktop
