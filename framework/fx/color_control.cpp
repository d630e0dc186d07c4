/*
 * Start collects the renderers once, and each Apply fills the single property block and hands it
 * to those that still exist. Renderers that were inactive at Start, or are added later, are not in
 * the list and keep their own look.
 */
#include "framework/fx/color_control.h"

#include "platform/render/shader_property.h"
#include "platform/scene/scene_graph.h"

int32_t ColorControl::bodyColorProrperty() {
  // The static makes the lookup happen on the first call only, as Apply asks for the id every
  // frame.
  static const int32_t id = plat::Shader::PropertyToID("_Color");
  return id;
}
int32_t ColorControl::shadowColorProrperty() {
  static const int32_t id = plat::Shader::PropertyToID("_ColorShadow");
  return id;
}
int32_t ColorControl::darkProrperty() {
  static const int32_t id = plat::Shader::PropertyToID("_Dark");
  return id;
}

void ColorControl::Start() {
  objectRenderer_.clear();
  for (plat::Renderer* r : gameObject().GetComponentsInChildren<plat::Renderer>(/*include_inactive=*/false))
    objectRenderer_.emplace_back(r);
}

void ColorControl::Apply() {
  propertyBlock.SetColor(bodyColorProrperty(), bodyColor);
  propertyBlock.SetColor(shadowColorProrperty(), shadowColor);
  propertyBlock.SetFloat(darkProrperty(), dark);
  for (const auto& r : objectRenderer_)
    if (plat::Renderer* renderer = r.Get()) renderer->SetPropertyBlock(propertyBlock);
}
