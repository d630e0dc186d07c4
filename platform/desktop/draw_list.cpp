/*
 * Turns a World and a camera view into a sorted list of things to draw. CollectDrawList passes the
 * view to DescribeRenderer for each active mesh renderer, which resolves colours, texture and
 * depth into one DrawItem or turns the renderer down. The sort comes last, since it needs each
 * item's transparency and depth.
 */
#include "platform/desktop/draw_list.h"

#include <algorithm>

#include "platform/camera/camera.h"
#include "platform/render/mesh_filter.h"
#include "platform/render/renderer.h"
#include "platform/render/shader_property.h"
#include "platform/render/shader_values.h"
#include "platform/scene/transform.h"
#include "platform/world/world.h"

namespace plat::desktop {
namespace {

struct PropertyIds {
  int32_t color = Shader::PropertyToID("_Color");
  int32_t base_color = Shader::PropertyToID("_BaseColor");
  int32_t shadow = Shader::PropertyToID("_ColorShadow");
  int32_t dark = Shader::PropertyToID("_Dark");
  int32_t main_tex_st = ShaderValues::ScaleOffsetId("_MainTex");
};

const PropertyIds& Ids() {
  static const PropertyIds ids;
  return ids;
}

// A highlighted renderer is drawn part way to white, its alpha kept.
constexpr float kHighlight = 0.4f;
Color Highlighted(Color color) {
  Color lit = Color::Lerp(color, Color::White(), kHighlight);
  lit.a = color.a;
  return lit;
}

// The first two words match anywhere in the name, but UI/ must open it: rfind from position 0 can
// only match at the start, so UI/Default passes and Custom/UI/Default does not.
bool IsUnlitShader(const std::string& shader) {
  return shader.find("Unlit") != std::string::npos || shader.find("Sprite") != std::string::npos ||
         shader.rfind("UI/", 0) == 0;
}

}  // namespace

CameraView ViewOf(const Camera& camera) {
  return {camera.worldToCameraMatrix(), camera.projectionMatrix(), camera.transform().position(),
          camera.transform().forward()};
}

bool DescribeRenderer(const MeshRenderer& renderer, const CameraView& view, DrawItem& item) {
  const MeshFilter* filter = renderer.GetComponent<MeshFilter>();
  if (!filter || !filter->sharedMesh() || filter->sharedMesh()->triangles().empty()) return false;
  const PropertyIds& ids = Ids();
  item = {};
  item.mesh = filter->sharedMesh();
  item.model = renderer.transform().localToWorldMatrix();
  // Either colour property may carry the tint; an unset one is white.
  item.color = renderer.ResolveColor(ids.color).value_or(Color::White()) *
               renderer.ResolveColor(ids.base_color).value_or(Color::White());
  if (auto shadow = renderer.ResolveColor(ids.shadow)) {
    item.shadowColor = *shadow;
    item.hasShadowColor = true;
  }
  if (renderer.highlighted) {
    item.color = Highlighted(item.color);
    item.shadowColor = Highlighted(item.shadowColor);
  }
  item.dark = renderer.ResolveFloat(ids.dark).value_or(1.0f);
  item.textureScaleOffset = renderer.ResolveVector(ids.main_tex_st).value_or(Vec4{1, 1, 0, 0});
  if (const MaterialRef& material = renderer.sharedMaterial()) {
    item.texture = material->GetTexture("_MainTex");
    item.shader = material->shader();
    item.lit = !IsUnlitShader(material->shader());
  }
  // Decided after the highlight, which keeps alpha, so highlighting does not move an item between
  // the opaque and transparent groups.
  item.transparent = item.color.a < 1.0f;
  item.sortingOrder = renderer.sortingOrder();
  // Projected on the forward axis, not measured straight: from an eye at the origin looking along
  // z, an object at (3, 0, 4) has depth 4, not 5. Behind the eye it is negative.
  item.viewDepth = Vec3::Dot(renderer.transform().position() - view.eye, view.forward);
  return true;
}

std::vector<DrawItem> CollectDrawList(const World& world, const CameraView& view) {
  std::vector<DrawItem> items;
  for (MeshRenderer* renderer : world.FindObjectsOfType<MeshRenderer>()) {
    if (!renderer->IsActiveAndEnabled()) continue;
    DrawItem item;
    if (DescribeRenderer(*renderer, view, item)) items.push_back(std::move(item));
  }
  // Opaque items compare as equal, so the stable sort leaves them in the order found. For
  // transparent ones sorting order beats depth: order 0 at depth 2 is drawn before order 1 at
  // depth 9.
  std::stable_sort(items.begin(), items.end(), [](const DrawItem& a, const DrawItem& b) {
    if (a.transparent != b.transparent) return !a.transparent;
    if (!a.transparent) return false;
    if (a.sortingOrder != b.sortingOrder) return a.sortingOrder < b.sortingOrder;
    return a.viewDepth > b.viewDepth;
  });
  return items;
}

}  // namespace plat::desktop
