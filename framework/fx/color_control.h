#pragma once
// Drives the body colour, shadow colour and darkness of a 3D model through
// one property block shared by the renderers under it. The owner writes the
// three values at any time; they reach the renderers in the next frame.
#include <cstdint>
#include <vector>

#include "platform/math/color.h"
#include "platform/render/material_property_block.h"
#include "platform/render/renderer.h"
#include "platform/scene/component.h"

class ColorControl final : public plat::Component {
 public:
  plat::Color bodyColor = plat::Color::White();
  plat::Color shadowColor{0.5f, 0.5f, 0.5f, 1};
  float dark = 1;

  static int32_t bodyColorProrperty();    // "_Color"
  static int32_t shadowColorProrperty();  // "_ColorShadow"
  static int32_t darkProrperty();         // "_Dark"

  // Writes the values to the block and the block to every renderer.
  void Apply();
  const std::vector<plat::Ref<plat::Renderer>>& objectRenderer() const { return objectRenderer_; }

 protected:
  void Start() override;
  void Update() override { Apply(); }

 private:
  plat::MaterialPropertyBlock propertyBlock;
  std::vector<plat::Ref<plat::Renderer>> objectRenderer_;
};
